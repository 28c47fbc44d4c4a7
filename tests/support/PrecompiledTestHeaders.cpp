// The target that builds the tests' one precompiled header (GoogleTest and the standard headers
// most tests read); every test executable reuses it rather than reading them again per file.
