// An object whose working life can end before the object itself is destroyed: a controller
// removed from the registry while a caller still holds it. Guard treats a closed one as gone,
// so work that resumes after an await touches nothing of it.
#pragma once

namespace platform::async {

class Closable {
public:
    [[nodiscard]] virtual bool isClosed() const = 0;

protected:
    Closable() = default;
    Closable(const Closable&) = default;
    Closable& operator=(const Closable&) = default;
    ~Closable() = default;
};

} // namespace platform::async
