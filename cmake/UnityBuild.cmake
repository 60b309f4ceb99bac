# Unity builds (-DCMAKE_UNITY_BUILD=ON for CI's Release build, -DQBX_UNITY_LIBS=ON for the
# sanitizer build's program libraries): a library's sources are compiled in batches, one unit
# each, so the Qt and standard headers are parsed once a batch. A file's own helpers (an
# anonymous namespace) then share the unit with the other files of its batch, and a new file
# moves the files after it into other batches. So one rule holds for every file: a file-local
# helper has a name no other file of its library uses for its own. Helpers many files need
# live in one header (platform/AsciiChars.h, app/OneOf.h, the U of platform/ui/QtConvert.h);
# a helper of one file's own takes a name that says whose it is. -DCMAKE_UNITY_BUILD_BATCH_SIZE=0
# compiles each library in one unit: its errors list the names files of one library still
# share, which a new file can bring into one batch.
# Every file joins its batch; a file that cannot would be listed here with its reason.
set(QBX_UNITY_ALONE)
