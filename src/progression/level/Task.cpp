/*
 * Binds a mission's content fields and derives its kind of work and its displayable text from
 * them.
 */
#include "progression/level/Task.h"

namespace taiga {

void Task::Reflect(TypeBuilder<Task>& t) {
  TAIGA_FIELDS(t, Task, position, radius, reward, special_name, description, startPosition, carType,
               carVariant, actionRequired, quantityActionRequired, rain, night, setObjectsActiveForTask,
               setObjectsInactiveForTask, setObjectsInactiveAfterTask, setObjectsActiveAfterTask);
}

// An exact match in `special_name` wins over `actionRequired`: "crane" with LogDelivery gives
// "crane", but "Crane" falls through to "logs".
std::string Task::Kind() const {
  for (const char* kind : {"reach", "logs", "barrels", "crane", "felling", "tow"})
    if (special_name == kind) return kind;
  if (actionRequired == ItemType::LogDelivery) return "logs";
  if (actionRequired == ItemType::BarrelDelivery) return "barrels";
  return "reach";
}

std::string Task::DisplayDescription() const {
  std::string out;
  out.reserve(description.size());
  for (size_t i = 0; i < description.size(); ++i) {
    // The bound check lets a lone backslash at the very end be copied as it is. The four
    // characters a, backslash, n, b become three.
    if (description[i] == '\\' && i + 1 < description.size() && description[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += description[i];
    }
  }
  return out;
}

}  // namespace taiga
