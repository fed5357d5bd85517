/*
 * Turns macOS's F_PUNCHHOLE fcntl into a Linux fallocate that punches out the range while keeping
 * the file size; every other command goes to the host's fcntl.
 */
#include <errno.h>
#include <fcntl.h>
#include <sys/fcntl.h>

int fcntl(int fd, int cmd, fpunchhole_t* args) {
  if (cmd != F_PUNCHHOLE) return ::fcntl(fd, cmd, static_cast<void*>(args));
  if (args == nullptr || args->fp_flags != 0 || args->fp_offset < 0 || args->fp_length < 0) {
    errno = EINVAL;
    return -1;
  }
  if (args->fp_length == 0) return 0;
  return fallocate(fd, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, args->fp_offset, args->fp_length);
}
