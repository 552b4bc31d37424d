/*
 * Translates a loss cause into two strings: a sentence for the player and a short identifier for
 * the run report. In both, None leaves the switch and reaches the final return, as would a value
 * outside the enum.
 */
#include "core/LoseReason.h"

namespace taiga {

std::string LoseReason::Text(LoseCause cause) {
  switch (cause) {
    case LoseCause::TimeOut: return "Time is up";
    case LoseCause::CargoLost: return "The cargo was lost";
    case LoseCause::TruckLost: return "The truck was lost";
    case LoseCause::RolledOver: return "The truck rolled over";
    case LoseCause::Damaged: return "The truck is too badly damaged";
    case LoseCause::None: break;
  }
  return "";
}

std::string LoseReason::Name(LoseCause cause) {
  switch (cause) {
    case LoseCause::TimeOut: return "timeOut";
    case LoseCause::CargoLost: return "cargoLost";
    case LoseCause::TruckLost: return "truckLost";
    case LoseCause::RolledOver: return "rolledOver";
    case LoseCause::Damaged: return "damaged";
    case LoseCause::None: break;
  }
  return "none";
}

}  // namespace taiga
