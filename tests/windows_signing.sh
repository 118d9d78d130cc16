#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The signatures of the Windows packages, with a throw-away certificate
# authority and code-signing certificate of the test's own (openssl), since
# the test has neither a real certificate nor a network for a time stamp.
#   tests/windows_signing.sh certificate DIR
#       makes DIR/ca.pem, DIR/signer.p12 and its password DIR/password
#   tests/windows_signing.sh check CA ZIP INSTALLER MSI
#       each package's signature verifies with CA, not without it, and no
#       longer once one byte of the file is changed
# Sourced (by tests/windows_wine.sh), it gives signature_checks LABEL CA FILE
# for files that only exist under Wine, such as the installed uninstaller.

# Two days are plenty for one run and keep a forgotten key worthless.
make_certificate() {
    local dir=$1
    rm -rf "$dir" && mkdir -p "$dir" || return 1
    cat >"$dir/ext.cnf" <<'EOF'
[signer]
basicConstraints = critical, CA:FALSE
keyUsage = critical, digitalSignature
extendedKeyUsage = codeSigning
subjectKeyIdentifier = hash
authorityKeyIdentifier = keyid
EOF
    openssl rand -hex 16 >"$dir/password"
    (cd "$dir" &&
        openssl req -x509 -newkey rsa:2048 -nodes -keyout ca.key -out ca.pem -days 2 \
            -subj "/CN=Frakcik test CA (throw-away)" \
            -addext "basicConstraints=critical,CA:TRUE" \
            -addext "keyUsage=critical,keyCertSign,cRLSign" &&
        openssl req -newkey rsa:2048 -nodes -keyout signer.key -out signer.csr \
            -subj "/CN=Frakcik test signer (throw-away)" &&
        openssl x509 -req -in signer.csr -CA ca.pem -CAkey ca.key -set_serial 1 -days 2 \
            -extfile ext.cnf -extensions signer -out signer.pem &&
        openssl pkcs12 -export -in signer.pem -inkey signer.key -certfile ca.pem \
            -passout file:password -out signer.p12 &&
        rm ca.key signer.key signer.csr) >"$dir/openssl.log" 2>&1 ||
        { cat "$dir/openssl.log" >&2; return 1; }
}

# A signature that verifies with the test's CA must fail without it (the
# system's CAs do not know it), and a copy with one byte changed in the
# middle of the file (the program's code, the installer's packed files, the
# MSI's cabinet) must fail too.
signature_checks() {
    local label=$1 ca=$2 file=$3 log
    log=$(osslsigncode verify -in "$file" -CAfile "$ca" 2>&1)
    check "$label: the signature verifies with the test's CA" $? "$(tail -n 5 <<<"$log")"
    log=$(osslsigncode verify -in "$file" -CAfile /etc/ssl/certs/ca-certificates.crt 2>&1)
    check "$label: the signature does not verify with the system's CAs" \
        "$([ $? -ne 0 ]; echo $?)" "$(tail -n 5 <<<"$log")"
    local changed
    changed=$(mktemp)
    cp "$file" "$changed"
    local at=$(($(stat -c %s "$file") / 2)) byte
    byte=$(od -An -tu1 -j "$at" -N1 "$file" | tr -d ' ')
    printf "\\$(printf %03o $(((byte + 1) % 256)))" |
        dd of="$changed" bs=1 seek="$at" conv=notrunc status=none
    log=$(osslsigncode verify -in "$changed" -CAfile "$ca" 2>&1)
    local rc=$? differs
    cmp -s "$file" "$changed"
    differs=$?
    check "$label: with byte $at changed, the signature no longer verifies" \
        "$([ $rc -ne 0 ] && [ $differs -ne 0 ]; echo $?)" "$(tail -n 5 <<<"$log")"
    rm -f "$changed"
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    set -uo pipefail
    case ${1:-} in
    certificate) make_certificate "$2" ;;
    check)
        . "$(dirname "$0")/sprawdz.sh"
        ca=$(readlink -f "$2") zip=$(readlink -f "$3")
        installer=$(readlink -f "$4") msi=$(readlink -f "$5")
        work=$(mktemp -d)
        trap 'rm -rf "$work"' EXIT
        unzip -q -j "$zip" Frakcik/frakcik.exe Frakcik/frakcik-karta.exe -d "$work"
        signature_checks "frakcik.exe in the zip" "$ca" "$work/frakcik.exe"
        signature_checks "frakcik-karta.exe in the zip" "$ca" "$work/frakcik-karta.exe"
        signature_checks "the installer" "$ca" "$installer"
        signature_checks "the MSI" "$ca" "$msi"
        # Every program and DLL shipped, Qt's and MinGW's too, in the zip
        # and in the MSI, and the MSI's own frakcik-proces.dll (a stream of
        # its Binary table).
        unzip -q "$zip" -d "$work/zip"
        (cd "$work" && msiextract -C msi "$msi" >/dev/null)
        mkdir "$work/streams"
        (cd "$work/streams" && msidump -s "$msi" >/dev/null)
        all_signed() {
            local f unsigned= n=0
            while IFS= read -r f; do
                n=$((n + 1))
                osslsigncode verify -in "$f" -CAfile "$ca" >/dev/null 2>&1 || unsigned+=" ${f#"$work"/}"
            done < <(find "$@" -type f \( -iname '*.exe' -o -iname '*.dll' -o -name 'Binary.*' \))
            echo "$n${unsigned:+ unsigned:$unsigned}"
        }
        for where in zip msi; do
            result=$(all_signed "$work/$where")
            check "every .exe and .dll in the $where verifies with the test's CA ($result)" \
                "$([[ "$result" =~ ^[0-9]+$ ]] && [ "$result" -ge 10 ]; echo $?)" "$result"
        done
        result=$(all_signed "$work/streams")
        check "the MSI's frakcik-proces.dll is signed ($result)" \
            "$([ "$result" = 1 ]; echo $?)" "$result; $(ls "$work/streams" "$work/streams"/* 2>&1 | head)"
        check_summary
        ;;
    *) echo "usage: $0 certificate DIR | check CA ZIP INSTALLER MSI" >&2; exit 2 ;;
    esac
fi
