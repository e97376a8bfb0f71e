/*
 * Keeps a pair's span and yearly means but leaves the counts empty.
 */
#include "model/summary.h"

pair_summary summary_of(const pair_data& p) {
  const year_means& m = p.result.means;
  return {p.rw_name, p.rw.first, p.rw.last, p.rw.count() > 0, {m.first, m.rw, m.ba, m.bai, {}, {}, {}}};
}
