#pragma once

namespace rt {

// Key codes of the phone's hardware keys; the host maps desktop keys onto them
// (Escape: back, F1: menu).
struct DeviceKeys {
  static constexpr unsigned BACK = 0x01000016;
  static constexpr unsigned MENU = 0x01000012;
};

}  // namespace rt
