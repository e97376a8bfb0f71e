// Everything a batch run is told on its command line.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "model/layout.h"
#include "model/offsets.h"

struct options {
  offset_method offset_kind = offset_method::pith;  // --pith, --diameter, --distance, --bakker
  bool bark = false;               // --bark: a bark thickness after each diameter
  bool match_ids = false;          // --match-ids: offsets matched by the identifier
  std::string format;              // --format: the offset files' READ format
  result_layout layout = result_layout::column;  // --layout: column or decade
  std::string output_dir;          // --output-dir; empty: where the dialogue writes
  bool quiet = false;              // --quiet: only warnings and errors
  bool lists = false;              // --lists: files holds the two list files
  bool csv = false;                // --csv: NAME_BAI.csv beside each result, means.csv
  std::string plots_dir;           // --plots: every plot of every pair saved there
  std::string plot_format = "png"; // --plot-format: pdf, png, svg or ps
  std::string plot_size = "1600x1200"; // --plot-size: WxH, PNG pixels; the others that aspect
  int32_t jobs = 0;                // --jobs: pairs worked on at once; 0: from the machine
  std::string offsets_table;       // --offsets: the table of every series' offsets
  bool offsets_from_file = false;  // --offsets-from-file: those the ring-width files record
  std::string method;              // --method: the method of every series of the table
  std::string stc;                 // --stc S,T,C: trees from the identifiers
  bool trees = false;              // the run has trees: --stc, or a table naming them
  std::vector<std::string> files;  // RWFILE OFFSETFILE ..., or RWLIST OFFSETLIST;
                                   // with --offsets RWFILE ..., or RWLIST
};

// Each series' offsets as values of its own, from an offsets table or from
// its ring-width file: the arguments are ring-width files only.
inline bool offsets_per_series(const options& o) { return !o.offsets_table.empty() || o.offsets_from_file; }
