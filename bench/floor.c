/* The I/O floor of a job: reads every input file and writes files of exactly
 * the sizes a run wrote, 64 KiB a read or write, and nothing else. No program
 * that reads those inputs and writes those outputs can take less.
 *
 * Usage: floor MANIFEST, where each line of MANIFEST is "r PATH" (a file to
 * read) or "w SIZE PATH" (a file to create, or replace, of SIZE bytes). */
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

enum { chunk = 64 * 1024 };
static char in[chunk], out[chunk];

static int fail(const char* what, const char* path) {
  perror(path);
  fprintf(stderr, "floor: cannot %s %s\n", what, path);
  return 1;
}

static int take(const char* path) {
  int fd = open(path, O_RDONLY);
  if (fd < 0) return fail("open", path);
  ssize_t n;
  while ((n = read(fd, in, chunk)) > 0) {
  }
  close(fd);
  return n < 0 ? fail("read", path) : 0;
}

static int make(long long size, const char* path) {
  int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0666);
  if (fd < 0) return fail("create", path);
  while (size > 0) {
    size_t n = size < chunk ? (size_t)size : chunk;
    ssize_t w = write(fd, out, n);
    if (w <= 0) {
      close(fd);
      return fail("write", path);
    }
    size -= w;
  }
  return close(fd) ? fail("close", path) : 0;
}

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: floor MANIFEST\n");
    return 2;
  }
  FILE* m = fopen(argv[1], "r");
  if (!m) return fail("open", argv[1]);
  /* What a run writes is text; a page of blanks stands for it. */
  memset(out, ' ', chunk);
  char line[4096];
  int bad = 0;
  while (!bad && fgets(line, sizeof line, m)) {
    line[strcspn(line, "\n")] = 0;
    if (line[0] == 'r' && line[1] == ' ') {
      bad = take(line + 2);
    } else if (line[0] == 'w' && line[1] == ' ') {
      char* end;
      long long size = strtoll(line + 2, &end, 10);
      if (*end != ' ') return fail("parse", line);
      bad = make(size, end + 1);
    } else if (line[0]) {
      return fail("parse", line);
    }
  }
  fclose(m);
  return bad;
}
