#include <string>
namespace sdk { const char* Version() { return "0.1"; } }
