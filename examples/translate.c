/* Translates ANSI text (code page 1252) from standard input, English to Dutch:
 *   cc translate.c $(pkg-config --cflags --libs zeroruv) -o translate
 *   printf 'The dog walks.\n' | ./translate "$(pkg-config --variable=dictionaries zeroruv)/gen_"
 */
#include <stdio.h>
#include <string.h>
#include <zeroruv.h>

static char text[1 << 20];

int main(int argc, char **argv) {
  char names[4096] = {0}; /* base names, each ended by NUL; an empty name ends the list */
  if (argc != 2 || strlen(argv[1]) >= sizeof names - 1) return 2;
  strcpy(names, argv[1]);
  uint32_t status = InitContext(0 /* English to Dutch */, names, 0, 0, 0, 0 /* option bits */, NULL, 0);
  size_t length = fread(text, 1, sizeof text, stdin);
  ZrMemoryHandle input = ZrAllocBlock(length), output = NULL;
  if (status == StatusOk && input == NULL) status = StatusNoMemory;
  if (status == StatusOk) {
    memcpy(ZrLockBlock(input), text, length);
    ZrUnlockBlock(input);
    status = TranslateMem(ZrFormatText, input, &output); /* output: a new block, ours to free */
  }
  if (output != NULL) fputs((const char *)ZrLockBlock(output), stdout); /* the text ends at a zero byte */
  ZrFreeBlock(output);
  ZrFreeBlock(input);
  CloseContext();
  if (status != StatusOk) fprintf(stderr, "translate: status 0x%04x\n", (unsigned)status);
  return status == StatusOk ? 0 : 1;
}
