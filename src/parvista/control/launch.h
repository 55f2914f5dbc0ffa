// Handing the console over to a content.
#pragma once

// Runs the content's game image, with the settings and the argument of its content line. An image
// that is missing or cannot be opened is reported, and the disc restarts.
[[noreturn]] void execute(int contents_index);
