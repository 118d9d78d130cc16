# SPDX-License-Identifier: GPL-3.0-or-later
# The practice window's first slot and message line, looked at until what a
# key or a click changes there shows, for the weston and the Wine tests.
# Sourced; the caller defines slot_white (the count of the first slot's pure
# white pixels, those of its empty edits) and message_line (a checksum of the
# message line's picture), and declares the variables these set.
#   slot_emptied   the slot's edits are empty; $empty holds the count
#   line_changed   the message line is no longer $blank; $wrong_line holds it
#   slot_taken     the slot is redrawn as a fraction; $right holds the count

slot_emptied() {
    empty=$(slot_white)
    [ "$empty" -gt 600 ]
}

line_changed() {
    wrong_line=$(message_line)
    [ "$wrong_line" != "$blank" ]
}

slot_taken() {
    right=$(slot_white)
    [ "$right" -lt 100 ]
}
