// The catalogues of this library are resources only; the resource compiler
// generates the code that registers them. A static library needs one source
// file of its own.
