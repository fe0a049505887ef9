/* The program only ever decodes its pictures, but libspng, which also
   encodes, names zlib's compressor. Linked from zlib, that would add the
   whole compressor (some 40 KB) to the program for nothing. These stand in
   for the functions of it that libspng names; were one ever called, it would
   report the stream error that zlib itself gives for a state it does not
   know, and libspng would report a failed encode. Only the Windows builds,
   which link zlib statically, compile this. */
#include <zlib.h>

int ZEXPORT deflateInit2_(z_streamp strm, int level, int method, int windowBits, int memLevel,
                          int strategy, const char *version, int stream_size) {
  (void)strm, (void)level, (void)method, (void)windowBits, (void)memLevel, (void)strategy,
      (void)version, (void)stream_size;
  return Z_STREAM_ERROR;
}

int ZEXPORT deflate(z_streamp strm, int flush) {
  (void)strm, (void)flush;
  return Z_STREAM_ERROR;
}

int ZEXPORT deflateEnd(z_streamp strm) {
  (void)strm;
  return Z_STREAM_ERROR;
}

uLong ZEXPORT deflateBound(z_streamp strm, uLong sourceLen) {
  (void)strm, (void)sourceLen;
  return 0;
}

int ZEXPORT compress2(Bytef *dest, uLongf *destLen, const Bytef *source, uLong sourceLen,
                      int level) {
  (void)dest, (void)destLen, (void)source, (void)sourceLen, (void)level;
  return Z_STREAM_ERROR;
}

uLong ZEXPORT compressBound(uLong sourceLen) {
  (void)sourceLen;
  return 0;
}
