#!/bin/sh
# Runs a test program under Wine with the stand-ins of setupapi.dll and
# hid.dll beside it taken instead of the system's, for this process only.
WINEDLLOVERRIDES="${WINEDLLOVERRIDES:+$WINEDLLOVERRIDES;}hid,setupapi=n" exec wine "$@"
