#!/usr/bin/env bash
# tests/include_rules_test.sh - the ordering include rules of scripts/check_includes (window folders and
# window-free folders) fail on planted bad includes and pass on the allowed ones. Each case is a tree
# of one planted file.
set -uo pipefail
script="$(cd "$(dirname "$0")/.." && pwd)/scripts/check_includes"
core='app/tables;app/model;app/services;app/gedcom'
ui='app/ui;app/navigator;app/editors;app/tools;app/frame'
failed=0

# plant FILE INCLUDE EXPECT [MESSAGE]: EXPECT is "pass" or "fail" (with the rule's MESSAGE).
plant() {
    local file=$1 include=$2 expect=$3 message=${4:-} root out rc
    root=$(mktemp -d)
    mkdir -p "$root/$(dirname "$file")"
    printf '// planted\n#include "%s"\n' "$include" >"$root/$file"
    out=$(bash "$script" --root "$root" "$core" "$ui" 2>&1)
    rc=$?
    rm -rf "$root"
    if [ "$expect" = pass ] && [ $rc -ne 0 ]; then
        echo "FAIL: $file including $include was refused:"; echo "$out"; failed=1
    elif [ "$expect" = fail ] && { [ $rc -eq 0 ] || ! grep -qF "$message" <<<"$out"; }; then
        echo "FAIL: $file including $include was not refused by \"$message\":"; echo "$out"; failed=1
    fi
}

on_top='only the frame includes the frame'
lowest='the shared window pieces include no other window folder'
plant app/navigator/x.cpp app/frame/RZ_main_frame.h fail "$on_top"
plant app/editors/x.h app/frame/PF_file_window.h fail "$on_top"
plant app/ui/x.h app/frame/RZ_main_frame.h fail "$on_top"
plant app/ui/x.cpp app/navigator/PD_navigator.h fail "$lowest"
plant app/ui/x.cpp app/editors/P1_person_panel.h fail "$lowest"
plant app/gedcom/x.cpp app/ui/PM_message_dialog.h fail 'window-free code includes nothing'
plant app/tools/x.cpp app/frame/RZ_main_frame.h fail "$on_top"
plant app/navigator/x.cpp app/tools/tool_window.h fail 'the navigator includes nothing of the tool windows'
plant app/navigator/x.cpp app/editors/P1_person_panel.h fail 'a window folder includes only the window folders listed before it'
plant app/editors/x.cpp app/tools/tool_window.h fail 'a window folder includes only the window folders listed before it'
plant app/tools/x.cpp app/navigator/PB_record_list.h pass
plant app/frame/x.cpp app/tools/PS_note_pad.h pass
plant app/frame/x.cpp app/navigator/PD_navigator.h pass
plant app/frame/x.cpp app/ui/PM_message_dialog.h pass
plant app/navigator/x.cpp app/ui/PM_message_dialog.h pass
plant app/ui/x.cpp app/services/frame_services.h pass
below='a window-free folder includes only the window-free folders listed before it'
plant app/model/x.cpp app/services/frame_services.h fail "$below"
plant app/tables/x.h app/model/PA_record.h fail "$below"
plant app/services/x.cpp app/gedcom/gedcom_loader.h fail "$below"
plant app/gedcom/x.cpp app/services/frame_services.h pass
plant app/gedcom/x.cpp app/model/PA_record.h pass
plant app/services/x.cpp app/model/PC_record_constants.h pass
plant app/services/x.cpp app/tables/RS_char_array_table.h pass

[ $failed -eq 0 ] && echo "the planted includes are judged as expected"
exit $failed
