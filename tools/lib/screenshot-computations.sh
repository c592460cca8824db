# Sourced by the screenshot tools: the computations both screenshots show, typed as a user would.

# type_computations: with the focus in numAbs1 and its text selected, types a into it and b
# into the next fields, multiplies, then takes a fourth root in the lower panel. Tab walks the
# tab order and selects the next field's text.
type_computations() {
  xdotool type --delay 30 '2'
  xdotool key Tab && xdotool type --delay 30 '1.5'
  xdotool key Tab && xdotool type --delay 30 '0.785'
  xdotool key Tab && xdotool type --delay 30 -- '-0.5'
  xdotool key Tab Down Down # cmbOp: "*"
  xdotool key Tab space     # btnRes1
  xdotool key Tab && xdotool type --delay 30 '16'
  xdotool key Tab && xdotool type --delay 30 '1'
  xdotool key Tab && xdotool type --delay 30 '4'
  xdotool key Tab && xdotool type --delay 30 '1'
  xdotool key Tab space # btnRes2
  sleep 0.5
}
