# fish completion for korvalin-sunucu. Options come from the program's
# --help, asked of the installed program, so the list cannot fall behind it.

# The server takes no file, nor any argument but its options' values.
complete -c korvalin-sunucu -f

# One completion for each option --help lists, with its line of the help;
# an option shown with a value (--port N) takes one. Addresses to listen on:
# every address, the loopback ones, and this host's own.
for line in (command korvalin-sunucu --help 2>/dev/null)
    string match -rq -- '^\s+(?:-(?<short>\w), )?--(?<long>[\w-]+)(?<value> \S+)?\s{2,}(?<explanation>.*)$' $line
    or continue
    set -l option -c korvalin-sunucu -l $long -d $explanation
    set -q short[1]; and set -a option -s $short
    if set -q value[1]
        set -a option -x
        test $long = adres; and set -a option -a '127.0.0.1\tyerel ::1\tyerel (__fish_print_addresses --all)'
    end
    complete $option
end
