# The checks of the shell-driven tests, in Qt Test's words. Sourced.
#   check NAME STATUS DETAIL   STATUS is 0 for a pass; DETAIL shows on failure
#   check_summary              prints the totals; fails if anything failed

failures=0
passes=0

check() {
    if [ "$2" -eq 0 ]; then
        passes=$((passes + 1)); echo "PASS   : $1"
    else
        failures=$((failures + 1)); echo "FAIL!  : $1 -- $3"
    fi
}

# A stand-in for the desktop's opener in DIR/bin (put it first on PATH) that
# records what it is asked to open in DIR/opened.
#   standin_opener DIR
standin_opener() {
    mkdir -p "$1/bin"
    cat >"$1/bin/xdg-open" <<STANDIN
#!/bin/sh
printf '%s\n' "\$*" >>"$1/opened"
STANDIN
    chmod +x "$1/bin/xdg-open"
    touch "$1/opened"
}

check_summary() {
    echo "$passes passed, $failures failed"
    [ "$failures" -eq 0 ]
}
