# Writes the test fixtures of tests/e2e/gp from the R package dplR's gp data
# sets (58 ponderosa pine cores of 29 trees), given as the package's .rda
# files in DIR:  Rscript tools/gp_fixtures.R DIR tests/e2e/gp
# Base R only: the reference values (the package's bai.in increments, their
# means over each tree's cores, Tukey's biweight mean with C = 9) are
# computed here from their definitions, in double precision.
args <- commandArgs(trailingOnly = TRUE)
src <- args[1]
out <- args[2]
for (f in c("gp.rwl", "gp.d2pith", "gp.dbh", "gp.po")) load(file.path(src, paste0(f, ".rda")))
ids <- colnames(gp.rwl)
years <- as.integer(rownames(gp.rwl))
stopifnot(identical(as.character(gp.d2pith$series), ids),
          identical(as.character(gp.dbh$ID), ids),
          identical(as.character(gp.po$series), ids))

# The ring widths in the decade layout, in hundredths of a mm.
lines <- c("gp: Gus Pearson Natural Area ponderosa pine, from the R package dplR")
for (i in seq_along(ids)) {
  w <- gp.rwl[, i]
  have <- which(!is.na(w))
  yr <- years[have]
  v <- c(as.integer(round(w[have] * 100)), 999L)
  yr <- c(yr, max(yr) + 1L)
  start <- 1L
  while (start <= length(v)) {
    decade_end <- (yr[start] %/% 10L) * 10L + 9L
    stop_at <- max(which(yr <= decade_end))
    lines <- c(lines, paste0(formatC(ids[i], width = -8), formatC(yr[start], width = 4),
                             paste0(formatC(v[start:stop_at], width = 6), collapse = "")))
    start <- stop_at + 1L
  }
}
writeLines(lines, file.path(out, "gp.rwl"))

tree <- substr(ids, 1, 2)
num <- function(x) ifelse(is.na(x), "", format(x, trim = TRUE))
full <- data.frame(series = ids, tree = tree, po = gp.po$pith.offset,
                   d2pith_mm = gp.d2pith$d2pith, diameter_cm = gp.dbh$DBH, bark_cm = gp.dbh$BARK)
write.csv(full, file.path(out, "gp_offsets.csv"), row.names = FALSE, quote = FALSE)

# One method a series in turn, told by the values left: po alone (pith),
# d2pith alone (distance), diameter and bark (diameter), po, d2pith and
# diameter (Bakker's).
k <- (seq_along(ids) - 1L) %% 4L
mixed <- full
mixed$po[k == 1L | k == 2L] <- NA
mixed$d2pith_mm[k == 0L | k == 2L] <- NA
mixed$diameter_cm[k == 0L | k == 1L] <- NA
mixed$bark_cm[k != 2L] <- NA
mixed <- data.frame(lapply(mixed, num))
write.csv(mixed, file.path(out, "gp_mixed.csv"), row.names = FALSE, quote = FALSE, na = "")

# bai.in: each ring's area, pi w (w + 2 R) with R the radius (mm) inside
# it, d2pith plus the rings before; mm^2 / 100 in cm^2.
bai <- matrix(NA_real_, length(years), length(ids))
for (i in seq_along(ids)) {
  have <- which(!is.na(gp.rwl[, i]))
  w <- gp.rwl[have, i]
  inner <- gp.d2pith$d2pith[i] + cumsum(w) - w
  bai[have, i] <- pi * w * (w + 2 * inner) / 100
  bai[have[1], i] <- NA  # a core's first increment is not measured
}
tree_rows <- NULL
for (t in unique(tree)) {
  m <- bai[, tree == t, drop = FALSE]
  n <- rowSums(!is.na(m))
  keep <- n > 0
  tree_rows <- rbind(tree_rows, data.frame(tree = t, year = years[keep],
                                           bai_cm2 = sprintf("%.9g", rowMeans(m[keep, , drop = FALSE], na.rm = TRUE))))
}
write.csv(tree_rows, file.path(out, "gp_tree_bai.csv"), row.names = FALSE, quote = FALSE)

# Tukey's biweight mean, C = 9: weights (1 - u^2)^2 for |u| <= 1, u the
# distance from the median over C times the median absolute deviation
# (plus 1e-6).
biweight <- function(x, C = 9) {
  m <- median(x)
  u <- (x - m) / (C * median(abs(x - m)) + 1e-6)
  w <- ifelse(abs(u) <= 1, (1 - u^2)^2, 0)
  sum(w * x) / sum(w)
}
bw <- NULL
for (y in seq_along(years)) {
  x <- bai[y, ]
  x <- x[!is.na(x) & x >= 0]
  if (length(x) > 0) bw <- rbind(bw, data.frame(year = years[y], biweight_bai_cm2 = sprintf("%.9g", biweight(x))))
}
write.csv(bw, file.path(out, "gp_biweight.csv"), row.names = FALSE, quote = FALSE)
