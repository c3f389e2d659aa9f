/*
 * Sends MCI command strings and reads or sets mixer controls through winmm functions looked up by
 * name on first use, so that a function that is not found gives an error reply or false. OpenMixer
 * has to succeed first: the other mixer calls return false while no mixer is open. SpeakersLine
 * then gives a line id, LineControl turns that into a control id, and the two value calls work on
 * that control.
 */
#include "platform/win32/win32_media.h"

#include "core/text_helpers.h"
#include "platform/win32/lazy_library.h"
#include "platform/win32/win32_late_import.h"
#include "platform/win32/win32_wide_text.h"

namespace tovrek {

namespace {

// winmm, and the sound system under it, load with the first MCI command or
// the mixer, not at start.
LazyLibrary& Winmm() {
  static LazyLibrary library("winmm.dll");
  return library;
}

// The type comes from decltype of the declared function, which names it without calling or linking
// to it. Nothing checks that the name matches the type, so the two must be changed together.
template <typename Function>
Function WinmmFunction(const char* name) {
  return Winmm().Get<Function>(name);
}

// One channel, one unsigned value: what a volume or a mute control holds.
MIXERCONTROLDETAILS OneValue(uint32_t controlId, MIXERCONTROLDETAILS_UNSIGNED& value) {
  MIXERCONTROLDETAILS details{};
  details.cbStruct = sizeof details;
  details.dwControlID = controlId;
  // A count of 1 treats the control as uniform, so a set reaches all channels of the line alike.
  details.cChannels = 1;
  details.cMultipleItems = 0;
  details.cbDetails = sizeof value;
  // Only the address is kept: the caller's value must outlive the returned struct, as a get writes
  // through it and a set reads from it.
  details.paDetails = &value;
  return details;
}

}  // namespace

void CloseMixer(HMIXER mixer) {
  static const auto close = WinmmFunction<decltype(&::mixerClose)>("mixerClose");
  if (close) close(mixer);
}

// Replies are short ("playing", "01:02:03:04", a track count); 256
// characters hold any of them. The command itself goes whole. Windows 9x
// takes only the ANSI command strings.
MciReply Win32Media::SendString(const std::string& command) {
  if (IsWindows9x()) {
    char reply[256] = {};
    static const auto send = WinmmFunction<decltype(&::mciSendStringA)>("mciSendStringA");
    // The failure takes the form of an ordinary MCI error, so callers need no separate case for
    // it.
    if (!send) return {static_cast<int>(MCIERR_DEVICE_NOT_INSTALLED), std::string()};
    const MCIERROR error = send(AnsiFromUtf8(command).c_str(), reply, 256, nullptr);
    reply[255] = '\0';
    return {static_cast<int>(error), Utf8FromAnsi(reply)};
  }
  wchar_t reply[256] = {};
  static const auto send = WinmmFunction<decltype(&::mciSendStringW)>("mciSendStringW");
  if (!send) return {static_cast<int>(MCIERR_DEVICE_NOT_INSTALLED), std::string()};
  const MCIERROR error = send(WideText(command).c_str(), reply, 256, nullptr);
  // Even a reply that fills the buffer ends here, after at most 255 characters.
  reply[255] = L'\0';
  return {static_cast<int>(error), Utf8Text(reply)};
}

bool Win32Media::OpenMixer() {
  // Repeated calls keep the handle that is already open.
  if (mixer_) return true;
  HMIXER mixer = nullptr;
  static const auto open = WinmmFunction<decltype(&::mixerOpen)>("mixerOpen");
  // Opens mixer device 0, without a callback.
  if (!open || open(&mixer, 0, 0, 0, MIXER_OBJECTF_MIXER) != MMSYSERR_NOERROR) return false;
  mixer_.Reset(mixer);
  return mixer_.Valid();
}

bool Win32Media::SpeakersLine(uint32_t& lineId) {
  if (!mixer_) return false;
  MIXERLINEA line{};
  line.cbStruct = sizeof line;
  line.dwComponentType = MIXERLINE_COMPONENTTYPE_DST_SPEAKERS;
  static const auto info = WinmmFunction<decltype(&::mixerGetLineInfoA)>("mixerGetLineInfoA");
  if (!info || info(Object(), &line, MIXER_OBJECTF_HMIXER | MIXER_GETLINEINFOF_COMPONENTTYPE) != MMSYSERR_NOERROR)
    return false;
  // The output is written only on success; after a false return the caller's variable is
  // unchanged.
  lineId = line.dwLineID;
  return true;
}

bool Win32Media::LineControl(uint32_t lineId, MixerControl kind, uint32_t& controlId) {
  if (!mixer_) return false;
  MIXERCONTROLA control{};
  control.cbStruct = sizeof control;
  MIXERLINECONTROLSA controls{};
  controls.cbStruct = sizeof controls;
  controls.dwLineID = lineId;
  // Any kind other than Mute is looked up as a volume control.
  controls.dwControlType =
      kind == MixerControl::Mute ? MIXERCONTROL_CONTROLTYPE_MUTE : MIXERCONTROL_CONTROLTYPE_VOLUME;
  // A lookup by type returns a single control, so one local struct is room enough.
  controls.cControls = 1;
  controls.cbmxctrl = sizeof control;
  controls.pamxctrl = &control;
  static const auto lineControls = WinmmFunction<decltype(&::mixerGetLineControlsA)>("mixerGetLineControlsA");
  if (!lineControls ||
      lineControls(Object(), &controls, MIXER_OBJECTF_HMIXER | MIXER_GETLINECONTROLSF_ONEBYTYPE) != MMSYSERR_NOERROR)
    return false;
  controlId = control.dwControlID;
  return true;
}

bool Win32Media::GetControlValue(uint32_t controlId, uint32_t& value) {
  if (!mixer_) return false;
  MIXERCONTROLDETAILS_UNSIGNED one{};
  MIXERCONTROLDETAILS details = OneValue(controlId, one);
  static const auto get = WinmmFunction<decltype(&::mixerGetControlDetailsA)>("mixerGetControlDetailsA");
  if (!get || get(Object(), &details, MIXER_OBJECTF_HMIXER | MIXER_GETCONTROLDETAILSF_VALUE) != MMSYSERR_NOERROR)
    return false;
  value = one.dwValue;
  return true;
}

bool Win32Media::SetControlValue(uint32_t controlId, uint32_t value) {
  if (!mixer_) return false;
  MIXERCONTROLDETAILS_UNSIGNED one{};
  one.dwValue = value;
  MIXERCONTROLDETAILS details = OneValue(controlId, one);
  static const auto set = WinmmFunction<decltype(&::mixerSetControlDetails)>("mixerSetControlDetails");
  return set && set(Object(), &details, MIXER_OBJECTF_HMIXER | MIXER_SETCONTROLDETAILSF_VALUE) == MMSYSERR_NOERROR;
}

}  // namespace tovrek
