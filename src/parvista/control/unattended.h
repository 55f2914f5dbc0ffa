// Starting a content when nobody is there: after the idle time, or for want of any controller.
#pragma once

// Starts the idle time afresh, unless there is none or nothing can be picked. That leaves an alarm
// which has already fired as it is.
void resetAlarm();

bool hasAlarmFired();
void clearAlarmFlag();

// Launches the weighted pick. Returns only if there is none.
void showMovie();

// Takes 100 ms, which gives controllers the time to answer.
int isNoController();

// A black frame, then showMovie().
void beginMovieWithoutMenu();
