/*
 * Only registers the fields; both type names lead to the same member, carType.
 */
#include "progression/level/CarView.h"

namespace taiga {

TAIGA_REGISTER(CarView)

void CarView::Reflect(TypeBuilder<CarView>& t) {
  t.Field("type", &CarView::carType)
      .Field("carType", &CarView::carType)
      .Field("view", &CarView::view)
      .Field("logs", &CarView::logs)
      .Field("barrels", &CarView::barrels);
}

}  // namespace taiga
