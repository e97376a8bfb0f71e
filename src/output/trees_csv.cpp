/*
 * Writes seven-field CSV rows, one per tree and year, building each in a single reused string;
 * trees_csv puts the heading once, then the rows file by file.
 */
#include "output/trees_csv.h"

#include "output/csv_text.h"

void trees_heading(line_sink& out) { out.put("file,tree,year,cores,radius_cm,basal_area_cm2,bai_cm2"); }

void trees_rows(line_sink& out, const file_trees& f) {
  std::string line;
  for (const tree_means& t : f.trees)
    for (size_t j = 0; j < t.cores.size(); j++) {
      line.clear();
      csv_text(line, f.file);
      line += ',';
      csv_text(line, t.name);
      line += ',';
      csv_number(line, t.first + int32_t(j));
      line += ',';
      csv_number(line, t.cores[j]);
      line += ',';
      // Without cores both means stay empty but their separators remain, as in "0,,,", so the
      // columns keep their places.
      if (t.cores[j] > 0) {
        csv_number(line, t.radius_cm[j]);
        line += ',';
        csv_number(line, t.ba_cm2[j]);
      } else {
        line += ',';
      }
      line += ',';
      // The increment goes by its own count of cores, not by the one tested above.
      if (t.bai_cores[j] > 0) csv_number(line, t.bai_cm2[j]);
      out.put(line);
    }
}

void trees_csv(line_sink& out, const std::vector<file_trees>& files) {
  trees_heading(out);
  for (const file_trees& f : files) trees_rows(out, f);
}
