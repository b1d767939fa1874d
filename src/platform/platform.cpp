// Placeholder translation unit so the library has a source before features land.
namespace platform {
int platformVersion() { return 1; }
} // namespace platform
