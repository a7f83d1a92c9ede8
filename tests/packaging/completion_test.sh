#!/usr/bin/env bash
# The shell completions of korvalin-sorgu and korvalin-sunucu, run against the
# programs of this build as each shell runs them: bash's through
# bash-completion's own framework (the words and cursor bash would set, the
# completion function, COMPREPLY), fish's through its completion engine
# (complete -C); zsh's files are parsed and registered by compinit.
#   completion_test.sh COMPLETIONS_DIR KORVALIN_SORGU [KORVALIN_SUNUCU]
set -uo pipefail
completions=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The programs under their own names, first on the path, as installed.
mkdir "$work/bin"
ln -s "$(realpath "$2")" "$work/bin/korvalin-sorgu"
programs=(korvalin-sorgu)
if [ $# -ge 3 ]; then
  ln -s "$(realpath "$3")" "$work/bin/korvalin-sunucu"
  programs+=(korvalin-sunucu)
fi
export PATH=$work/bin:$PATH
export LC_ALL=C.UTF-8

failures=0
ok() { echo "ok   $*"; }
fail() { echo "FAIL $*"; failures=$((failures + 1)); }
locale_note() { [ "$LC_ALL" = C.UTF-8 ] || echo " ($LC_ALL)"; }

# --- bash -----------------------------------------------------------------

source /usr/share/bash-completion/bash_completion
for program in "${programs[@]}"; do
  source "$completions/bash/$program"
done

# Sets COMP_WORDS and COMP_CWORD for the line as bash splits it before it
# calls a completion function: at unquoted blanks, and around runs of the
# other characters of COMP_WORDBREAKS (--buro=kad is "--buro" "=" "kad");
# quotes and backslashes stay in their word.
split_words() {
  local line=$1 breaks=${COMP_WORDBREAKS//[\"\' $'\t\n']/} word= kind= quote= c i
  COMP_WORDS=()
  for ((i = 0; i < ${#line}; i++)); do
    c=${line:i:1}
    if [ -n "$quote" ]; then
      word+=$c
      [ "$c" = "$quote" ] && quote=
      continue
    fi
    case $c in
      [[:space:]])
        [ -n "$kind" ] && COMP_WORDS+=("$word")
        word= kind=
        continue
        ;;
      \\) c+=${line:i+1:1} i=$((i + 1)) ;;
      [\"\']) quote=$c ;;
    esac
    local now=text
    [[ ${#c} -eq 1 && $breaks == *"$c"* ]] && now=break
    if [ -n "$kind" ] && [ "$kind" != "$now" ]; then
      COMP_WORDS+=("$word")
      word=
    fi
    word+=$c kind=$now
  done
  COMP_WORDS+=("$word")  # the word the cursor is in; empty after a blank
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
}

# Sets COMPREPLY to bash's completions of the line, the cursor at its end.
complete_line() {
  COMP_LINE=$1
  COMP_POINT=${#COMP_LINE}
  split_words "$1"
  local registered function
  registered=$(complete -p "${COMP_WORDS[0]}")
  function=${registered##*-F }
  function=${function%% *}
  COMPREPLY=()
  "$function" "${COMP_WORDS[0]}" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]:-}"
}

# completes LINE EXPECTED...: the completions are exactly EXPECTED, in order.
completes() {
  local line=$1
  shift
  complete_line "$line"
  local got expected
  got=$(printf '%s\n' "${COMPREPLY[@]}")
  expected=$(printf '%s\n' "$@")
  if [ "$got" = "$expected" ]; then
    ok "bash: $line -> ${*:-nothing}$(locale_note)"
  else
    fail "bash: $line -> ${*:-nothing}; got: ${COMPREPLY[*]:-nothing}"
  fi
}

# offers LINE WORD...: the completions include each WORD.
offers() {
  local line=$1 word missing=()
  shift
  complete_line "$line"
  for word in "$@"; do
    printf '%s\n' "${COMPREPLY[@]}" | grep -qxF -- "$word" || missing+=("$word")
  done
  if [ ${#missing[@]} -eq 0 ]; then ok "bash: $line offers $*"; else fail "bash: $line lacks ${missing[*]}; got: ${COMPREPLY[*]:-nothing}"; fi
}

# The options: those the program's help names, each of them one the help
# shows (nothing made up or cut short), and no option after "--".
offered_options_are_in_help() {
  local program=$1 option stray=()
  complete_line "$program --"
  for option in "${COMPREPLY[@]}"; do
    grep -qE -- "^ +(-., )?$option( |$)" <("$program" --help) || stray+=("$option")
  done
  if [ ${#stray[@]} -eq 0 ]; then ok "bash: every option offered to $program is in its --help"; else fail "bash: $program: not in --help: ${stray[*]}"; fi
}
offers "korvalin-sorgu --" --tsv --json --buro --burolar --liste --help --version
offered_options_are_in_help korvalin-sorgu
completes "korvalin-sorgu --bu" --buro --burolar
offers "korvalin-sorgu " --tsv --buro
offers "korvalin-sorgu --tsv --j" --json
completes "korvalin-sorgu -- --"
completes "korvalin-sorgu --version "

# Office names after --buro: as the program lists them, and completed in the
# spelling begun (Turkish letters or plain ones) and the case of the last
# letter typed; full names with blanks escaped, or as they are inside an open
# quote.
mapfile -t districts < <(korvalin-sorgu --burolar)
completes "korvalin-sorgu --buro " "${districts[@]}"
completes "korvalin-sorgu --buro kadı" kadıköy
completes "korvalin-sorgu --buro KADI" KADIKÖY
completes "korvalin-sorgu --buro Kad" Kadıköy
completes "korvalin-sorgu --buro kadi" kadikoy
completes "korvalin-sorgu --buro kadikö" kadiköy
completes "korvalin-sorgu --buro üsk" üsküdar
completes "korvalin-sorgu --buro usk" uskudar
completes "korvalin-sorgu --buro USK" USKUDAR
completes "korvalin-sorgu --buro fati" fatih
completes "korvalin-sorgu --buro s" sancaktepe sarıyer silivri sultanbeyli sultangazi sile sisli
completes "korvalin-sorgu --buro si" silivri sile sisli
completes "korvalin-sorgu --buro ş" şile şişli
completes "korvalin-sorgu --buro Ç" ÇATALCA ÇEKMEKÖY
completes "korvalin-sorgu --buro=kadı" kadıköy
completes "korvalin-sorgu --json --buro bak" bakırköy
completes "korvalin-sorgu --buro xyz"
completes "korvalin-sorgu --buro İSTANBUL\\ -\\ KA" "İSTANBUL\\ -\\ KADIKÖY" "İSTANBUL\\ -\\ KAĞITHANE" "İSTANBUL\\ -\\ KARTAL"
completes "korvalin-sorgu --buro \"İSTANBUL - KA" "İSTANBUL - KADIKÖY" "İSTANBUL - KAĞITHANE" "İSTANBUL - KARTAL"
completes "korvalin-sorgu --buro 'istanbul - üm" "istanbul - ümraniye"
offers "korvalin-sorgu --buro ist" "istanbul\\ -\\ arnavutköy" "istanbul\\ -\\ zeytinburnu"
# Characters, not bytes, in a shell whose locale is not UTF-8; and plain i
# for I under a Turkish locale, whose capital of i is İ.
mkdir "$work/locale"
export LOCPATH=$work/locale
localedef -i tr_TR -f UTF-8 "$LOCPATH/tr_TR.UTF-8" || fail "localedef could not make tr_TR.UTF-8"
for locale in C tr_TR.UTF-8; do
  LC_ALL=$locale completes "korvalin-sorgu --buro kadı" kadıköy
  LC_ALL=$locale completes "korvalin-sorgu --buro kadi" kadikoy
  LC_ALL=$locale completes "korvalin-sorgu --buro Ü" ÜMRANİYE ÜSKÜDAR
done

# Every office, begun and typed out in either spelling: each name offered
# begins with exactly what was typed (readline puts the names' common
# beginning in place of the word), the office's own name is among them, and
# the program takes each name for that office.
turkish_small() { sed 'y/IİÇĞÖŞÜ/ıiçğöşü/' <<<"$1" | tr A-Z a-z; }
plain_small() { sed 'y/ÇĞİIÖŞÜçğıöşü/cgiiosucgiosu/' <<<"$1" | tr A-Z a-z; }
declare -A office_of=()
unfaithful=()
for district in "${districts[@]}"; do
  turkish=$(turkish_small "$district")
  plain=$(plain_small "$district")
  for typed in "${turkish:0:3}" "$turkish" "${plain:0:3}" "$plain"; do
    complete_line "korvalin-sorgu --buro $typed"
    own=no
    for name in "${COMPREPLY[@]}"; do
      [[ $name == "$typed"* ]] || unfaithful+=("$typed -> $name")
      [[ $name == "$turkish" || $name == "$plain" ]] && own=yes
      office_of[$name]=
    done
    [ $own = yes ] || unfaithful+=("$typed: no $turkish or $plain in ${COMPREPLY[*]:-nothing}")
  done
done
if [ ${#unfaithful[@]} -eq 0 ]; then
  ok "bash: ${#districts[@]} offices begun and typed out in both spellings complete to names beginning with what was typed"
else
  fail "bash: completions that do not continue what was typed: ${unfaithful[*]}"
fi
misread=()
for name in "${!office_of[@]}"; do
  office=$(korvalin-sorgu --tsv --buro "$name" 2>&1 | head -1 | cut -f3)
  [ "$(plain_small "$office")" = "$(plain_small "$name")" ] || misread+=("$name -> ${office:-nothing}")
done
if [ ${#misread[@]} -eq 0 ]; then
  ok "bash: korvalin-sorgu --buro takes each of the ${#office_of[@]} names offered for its office"
else
  fail "bash: names offered that the program reads otherwise: ${misread[*]}"
fi

if [ ${#programs[@]} -ge 2 ]; then
  offers "korvalin-sunucu --" --adres --port --izinli-koken --mcp --help --version
  offered_options_are_in_help korvalin-sunucu
  offers "korvalin-sunucu " --port
  offers "korvalin-sunucu --adres " 0.0.0.0 :: 127.0.0.1 ::1
  complete_line "korvalin-sunucu --adres 127."
  if printf '%s\n' "${COMPREPLY[@]}" | grep -qx 127.0.0.1 && ! printf '%s\n' "${COMPREPLY[@]}" | grep -qv '^127\.'; then
    ok "bash: korvalin-sunucu --adres 127. -> 127.0.0.1 and no address outside 127."
  else
    fail "bash: korvalin-sunucu --adres 127. -> ${COMPREPLY[*]:-nothing}"
  fi
  # Readline's word ends at the last colon: it completes what comes after.
  offers "korvalin-sunucu --adres ::" 1
  offers "korvalin-sunucu --mcp --" --port
  completes "korvalin-sunucu --port "
  completes "korvalin-sunucu --port="
  completes "korvalin-sunucu --izinli-koken "
fi

# --- fish -----------------------------------------------------------------

for program in "${programs[@]}"; do
  if fish -n "$completions/fish/$program.fish"; then ok "fish: $program.fish parses"; else fail "fish: $program.fish does not parse"; fi
done
# fish_completes LINE EXPECTED...: fish's completions (without their
# descriptions) are exactly EXPECTED.
fish_completes() {
  local line=$1 got expected
  shift
  got=$(fish --no-config -c 'set -p fish_complete_path $argv[1]; complete -C $argv[2]' "$completions/fish" "$line" 2>&1 | cut -f1)
  expected=$(printf '%s\n' "$@")
  if [ "$got" = "$expected" ]; then ok "fish: $line -> $*$(locale_note)"; else fail "fish: $line -> $*; got: $(tr '\n' ' ' <<<"$got")"; fi
}
fish_completes "korvalin-sorgu --bu" --buro --burolar
fish_completes "korvalin-sorgu --buro kadı" kadıköy
fish_completes "korvalin-sorgu --buro kadi" kadikoy
fish_completes "korvalin-sorgu --buro=usk" --buro=uskudar
fish_completes "korvalin-sorgu --buro \"İSTANBUL - KA" "İSTANBUL - KADIKÖY" "İSTANBUL - KAĞITHANE" "İSTANBUL - KARTAL"
LC_ALL=tr_TR.UTF-8 fish_completes "korvalin-sorgu --buro kadi" kadikoy
LC_ALL=tr_TR.UTF-8 fish_completes "korvalin-sorgu --buro s" sancaktepe sarıyer silivri sultanbeyli sultangazi sile sisli
if [ ${#programs[@]} -ge 2 ]; then
  fish_completes "korvalin-sunucu --p" --port
fi

# --- zsh ------------------------------------------------------------------

for program in "${programs[@]}"; do
  if zsh -n "$completions/zsh/_$program"; then ok "zsh: _$program parses"; else fail "zsh: _$program does not parse"; fi
  registered=$(zsh -f -c 'fpath=($1 $fpath); autoload -Uz compinit; compinit -u -D; print -r -- $_comps[$2]' zsh "$completions/zsh" "$program" 2>&1)
  if [ "$registered" = "_$program" ]; then ok "zsh: compinit completes $program with _$program"; else fail "zsh: compinit registers for $program: ${registered:-nothing}"; fi
done

if [ "$failures" -gt 0 ]; then
  echo "$failures failed"
  exit 1
fi
