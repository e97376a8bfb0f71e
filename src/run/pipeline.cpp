/*
 * Carries one pair_data through reading, computing and writing, and calls the front between the
 * steps.
 */
#include "run/pipeline.h"

#include "compute/basal.h"
#include "output/result.h"

pair_data read_pair(const pair_spec& spec, pair_front& front) {
  pair_data p;
  p.rw_name = spec.rw_name;
  p.rw = read_series(spec.rw_path, spec.rw_name, spec.limits, nullptr, spec.named_stops);
  front.series_read(p);
  p.offsets = front.offsets(p);
  return p;
}

void write_pair(const pair_spec& spec, pair_front& front, pair_data& p) {
  p.result = basal(p.rw, p.offsets);
  // The result file is not written yet, so a front can still refuse the pair here.
  front.before_writing(p);
  result(p, spec.layout, spec.result_path, spec.rows);
  front.after_writing(p);
}

pair_data run_pair(const pair_spec& spec, pair_front& front) {
  pair_data p = read_pair(spec, front);
  write_pair(spec, front, p);
  return p;
}
