#include "progression/level/Task.h"

namespace taiga {

void Task::Reflect(TypeBuilder<Task>& t) {
  t.Field("position", &Task::position)
      .Field("radius", &Task::radius)
      .Field("reward", &Task::reward)
      .Field("special_name", &Task::special_name)
      .Field("description", &Task::description)
      .Field("startPosition", &Task::startPosition)
      .Field("carType", &Task::carType)
      .Field("actionRequired", &Task::actionRequired)
      .Field("quantityActionRequired", &Task::quantityActionRequired)
      .Field("rain", &Task::rain)
      .Field("night", &Task::night)
      .Field("setObjectsActiveForTask", &Task::setObjectsActiveForTask)
      .Field("setObjectsInactiveForTask", &Task::setObjectsInactiveForTask)
      .Field("setObjectsInactiveAfterTask", &Task::setObjectsInactiveAfterTask)
      .Field("setObjectsActiveAfterTask", &Task::setObjectsActiveAfterTask);
}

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
