// The four controller ports, mixed into one player.
//
// Port 1 is always the drum: a hit on its left (B, Y) or right (A, X) is one frame of that
// direction and a press of the cancel button.
#pragma once

enum Direction { None, Up, Down, Right, Left };

void init_mixed_controller();

// Once a frame, before any of the questions below.
void read_mixed_controller();

// Whether anybody holds a button or a trigger, or pushes a stick sideways.
int is_mixed_controller_touched();

// Each uses up the new press that it reports. Presses that nobody asks for are gone at the next
// read.
int is_determine_button_pressed();
int is_cancel_button_pressed();
int isZtriggerPressed();

// Opposite pushes cancel, and sideways wins over up and down.
Direction get_mixed_direction();
