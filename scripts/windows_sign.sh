#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Signs one Windows file (an .exe or an .msi) in place with an Authenticode
# signature by osslsigncode, then verifies it, so that a wrong certificate or
# password stops the build instead of shipping a package Windows rejects.
# scripts/windows.sh calls it for frakcik.exe, the installer and the MSI,
# and makensis for the uninstaller it writes into the installer.
#   scripts/windows_sign.sh FILE
# The certificate, from the environment (see docs/windows.md, "Signing"):
#   FRAKCIK_SIGN_PKCS12                  a PKCS#12 file with key and certificates, or
#   FRAKCIK_SIGN_CERT, FRAKCIK_SIGN_KEY  the certificate (chain) and its key
#   FRAKCIK_SIGN_PASS                    the key's password, if it has one
#   FRAKCIK_SIGN_TIMESTAMP               an RFC 3161 time-stamp server's URL
#   FRAKCIK_SIGN_CA                      the CA certificates to verify with
#                                        (default: the system's)
# Only options of Debian 12's osslsigncode 2.5 are used.
set -euo pipefail
file=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The name and web page Windows shows with the signature (the web page set
# by scripts/windows.sh from the build's FRAKCIK_WWW).
args=(-h sha256 -n Frakcik)
[ -n "${FRAKCIK_SIGN_URL:-}" ] && args+=(-i "$FRAKCIK_SIGN_URL")
if [ -n "${FRAKCIK_SIGN_PKCS12:-}" ]; then
    args+=(-pkcs12 "$FRAKCIK_SIGN_PKCS12")
elif [ -n "${FRAKCIK_SIGN_CERT:-}" ] && [ -n "${FRAKCIK_SIGN_KEY:-}" ]; then
    args+=(-certs "$FRAKCIK_SIGN_CERT" -key "$FRAKCIK_SIGN_KEY")
else
    echo "windows_sign.sh: set FRAKCIK_SIGN_PKCS12, or FRAKCIK_SIGN_CERT and FRAKCIK_SIGN_KEY" >&2
    exit 2
fi
# The password goes through a file of our own, not the command line, which
# every user of the machine can read.
if [ -n "${FRAKCIK_SIGN_PASS:-}" ]; then
    (umask 077 && printf %s "$FRAKCIK_SIGN_PASS" >"$tmp/pass")
    args+=(-readpass "$tmp/pass")
fi
# Without a time stamp the signature is only valid while the certificate is.
[ -n "${FRAKCIK_SIGN_TIMESTAMP:-}" ] && args+=(-ts "$FRAKCIK_SIGN_TIMESTAMP")

# A file signed before (a build folder reused) gets its signature replaced.
osslsigncode sign "${args[@]}" -in "$file" -out "$tmp/signed" >"$tmp/log" 2>&1 ||
    { cat "$tmp/log" >&2; echo "windows_sign.sh: could not sign $file" >&2; exit 1; }
verify=(-in "$tmp/signed")
[ -n "${FRAKCIK_SIGN_CA:-}" ] && verify+=(-CAfile "$FRAKCIK_SIGN_CA")
osslsigncode verify "${verify[@]}" >"$tmp/log" 2>&1 ||
    { cat "$tmp/log" >&2; echo "windows_sign.sh: the signature of $file does not verify" >&2; exit 1; }
# Copied over, not moved: makensis reads its own file back afterwards.
cat "$tmp/signed" >"$file"
