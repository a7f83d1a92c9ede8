// The pictures themselves are compiled by qt_add_resources into an object
// library that every program linking `assets` receives; CMake still wants the
// static library to have one source of its own.
