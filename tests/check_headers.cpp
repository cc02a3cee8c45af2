// The file the checks' shared precompiled header is made with: the
// header is all it holds.
