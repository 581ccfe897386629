#pragma once
#include "abtastgitter.h"
#include "impulsbeitrag.h"
#include "zeitvorrat.h"

namespace zeit {
// Fills r's runs (and the summands of its changing run) with what pulse p adds at each sample of the
// grid: exactly the summands beitraege(p, t_j, dt) hands on, found by searching for where each of them
// starts and ends instead of asking every sample. Only r's runs and values are set.
void impulsreihe_fuellen(const Impulsterme& p, const Abtastgitter& g, Impulsreihe& r);
}  // namespace zeit
