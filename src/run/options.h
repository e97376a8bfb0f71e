// Everything a batch run is told on its command line.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct options {
  int32_t offset_kind = 0;         // 1 --pith, 2 --diameter (the dialogue's answers),
                                   // 3 --distance, 4 --bakker: the offset_kinds
  bool bark = false;               // --bark: a bark thickness after each diameter
  bool match_ids = false;          // --match-ids: offsets matched by the identifier
  std::string format;              // --format: the offset files' READ format
  int32_t layout = 1;              // --layout: 1 column, 2 decade
  std::string output_dir;          // --output-dir; empty: where the dialogue writes
  bool quiet = false;              // --quiet: only warnings and errors
  bool lists = false;              // --lists: files holds the two list files
  bool csv = false;                // --csv: NAME_BAI.csv beside each result, means.csv
  std::string plots_dir;           // --plots: every plot of every pair saved there
  std::string plot_format = "png"; // --plot-format: pdf, png, svg or ps
  int32_t jobs = 0;                // --jobs: pairs worked on at once; 0: from the machine
  std::string offsets_table;       // --offsets: the table of every series' offsets
  std::string method;              // --method: the method of every series of the table
  std::string stc;                 // --stc S,T,C: trees from the identifiers
  bool trees = false;              // the run has trees: --stc, or a table naming them
  std::vector<std::string> files;  // RWFILE OFFSETFILE ..., or RWLIST OFFSETLIST;
                                   // with --offsets RWFILE ..., or RWLIST
};
