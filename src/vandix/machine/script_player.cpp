/*
 * Steps through a parsed script, one command per line. play() visits each command with the run()
 * overload for its type. Wait and Await do not block: they leave a retrace number or a watched
 * text behind, and the loop in play() stops on these until a later call finds them settled.
 */
#include "vandix/machine/script_player.h"

#include "vandix/machine/console.h"

namespace vandix {
namespace {

constexpr Ticks kLongestAwait = kTicksPerSecond * 60 * 10;

}  // namespace

using namespace host::command;

void ScriptPlayer::play() {
  while (console_.video.retraces() >= resumeRetrace_ && !console_.debug.watching()) {
    // Powering off has to end the program, since the next line indexes past the script.
    if (nextLine_ == script_.size()) console_.powerOff();
    // The index moves on before the command runs, which is why fail() looks one line back.
    std::visit([this](const auto& command) { run(command); }, script_[nextLine_++].command);
  }
  // Checked on each call, as the loop above is skipped while a text is awaited.
  if (console_.debug.watching() && console_.clock.now() >= awaitDeadline_) {
    fail("the awaited text was not printed within ten minutes");
  }
}

void ScriptPlayer::run(const Wait& wait) {
  resumeRetrace_ = console_.video.retraces() + wait.retraces;
}

void ScriptPlayer::run(const Await& await) {
  console_.debug.watchFor(await.text);
  awaitDeadline_ = console_.clock.now() + kLongestAwait;
}

void ScriptPlayer::run(const Plug& plug) { console_.ports.pads.at(plug.port) = plug.pad; }

void ScriptPlayer::run(const Reset& reset) { console_.ports.setResetButton(reset.down); }

void ScriptPlayer::run(const host::command::Drive& drive) { console_.drive.setState(drive.state); }

void ScriptPlayer::run(const Shot& shot) {
  if (!host::writePng(shot.file, console_.screenshot())) fail("cannot write " + shot.file.string());
}

void ScriptPlayer::run(const Mark& mark) { console_.announce(mark.text); }

void ScriptPlayer::fail(const std::string& problem) {
  console_.refuse(script_[nextLine_ - 1].place + ": " + problem);
}

}  // namespace vandix
