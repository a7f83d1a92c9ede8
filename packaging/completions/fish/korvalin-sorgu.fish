# fish completion for korvalin-sorgu. Options come from the program's --help
# and office names from its --burolar: both are asked of the installed
# program, so neither list can fall behind it.

# The office names that complete the word being typed, among those the
# program lists: districts (KADIKÖY), or when no district fits, full names
# (İSTANBUL - KADIKÖY). The program matches names without regard to case or
# the marks of Turkish letters, so a name completes in the spelling it was
# begun in: in Turkish letters while what was typed spells the name
# (kadı -> kadıköy, fati -> fatih) or holds a Turkish letter (ç ğ ı İ ö ş ü:
# kadikö -> kadiköy), without marks once a plain letter stands for a marked
# one (kadi -> kadikoy, usk -> uskudar). A Turkish letter typed must be the
# name's own (ş gives ŞİLE and ŞİŞLİ, s gives those and SİLİVRİ). The rest
# follows the case of the last letter typed (Kad -> Kadıköy, KAD -> KADIKÖY).
# The bash and zsh completions offer the same names.
# Capitals as Turkish writes them (i -> İ, ı -> I), and small letters
# (I -> ı, İ -> i), whatever the user's locale.
function __korvalin_sorgu_upper
    string upper -- (string replace -a -- ı I (string replace -a -- i İ $argv[1]))
end
function __korvalin_sorgu_lower
    string lower -- (string replace -a -- İ i (string replace -a -- I ı $argv[1]))
end
# Without marks, in capitals: the spelling the program matches names in.
function __korvalin_sorgu_plain
    set -l text $argv[1]
    for pair in çc Çc ğg Ğg ıi İi öo Öo şs Şs üu Üu âa Âa îi Îi ûu Ûu iI
        set text (string replace -a -- (string sub -l 1 -- $pair) (string sub -s 2 -- $pair) $text)
    end
    string upper -- $text
end

function __korvalin_sorgu_offices
    # The word as typed, without "--buro=" and the quotes or backslashes
    # that fish will put back.
    set -l typed (string replace -r -- '^--buro=' '' (commandline -ct))
    if string match -qr -- '^["\']' $typed
        set typed (string sub -s 2 -- $typed)
    else
        set typed (string replace -ra -- '\\\\(.)' '$1' $typed)
    end
    set -l n (string length -- $typed)

    set -l districts
    set -l names
    for line in (command korvalin-sorgu --burolar --tsv 2>/dev/null </dev/null)
        set -l cells (string split \t -- $line)
        set -a districts $cells[1]
        set -a names $cells[2]
    end

    set -l plain_typed (__korvalin_sorgu_plain $typed)
    set -l upper_typed (__korvalin_sorgu_upper $typed)
    set -l found
    for pass in districts names
        for name in $$pass
            string match -q -- "$plain_typed*" (__korvalin_sorgu_plain $name); and set -a found $name
        end
        set -q found[1]; and break
    end

    set -l turkish_letters '[çÇğĞıİöÖşŞüÜâÂîÎûÛ]'
    set -l turkish
    string match -qr -- $turkish_letters $typed; and set turkish 1
    set -l small
    string match -qr -- '\p{Ll}\P{L}*$' $typed; and set small 1
    for name in $found
        set -l own 1
        for k in (seq $n)
            set -l letter (string sub -s $k -l 1 -- $typed)
            string match -qr -- $turkish_letters $letter; or continue
            if test (__korvalin_sorgu_upper $letter) != (string sub -s $k -l 1 -- $name)
                set own
                break
            end
        end
        set -q own[1]; or continue
        set -l rest
        if set -q turkish[1]; or string match -q -- "$upper_typed*" $name
            set rest (string sub -s (math $n + 1) -- $name)
            set -q small[1]; and set rest (__korvalin_sorgu_lower $rest)
        else
            set rest (string sub -s (math $n + 1) -- (__korvalin_sorgu_plain $name))
            set -q small[1]; and set rest (string lower -- (string replace -a I i $rest))
        end
        printf '%s\ttescil bürosu\n' "$typed$rest"
    end
end

# Plates cannot be completed; neither are they files.
complete -c korvalin-sorgu -f

# One completion for each option --help lists, with its line of the help;
# an option shown with a value (--buro AD) takes one.
for line in (command korvalin-sorgu --help 2>/dev/null)
    string match -rq -- '^\s+(?:-(?<short>\w), )?--(?<long>[\w-]+)(?<value> \S+)?\s{2,}(?<explanation>.*)$' $line
    or continue
    set -l option -c korvalin-sorgu -l $long -d $explanation
    set -q short[1]; and set -a option -s $short
    if set -q value[1]
        set -a option -x
        test $long = buro; and set -a option -k -a '(__korvalin_sorgu_offices)'
    end
    complete $option
end
