#pragma once

namespace rewinda::shell {

class IWindowCurrentService {
public:
    virtual ~IWindowCurrentService() = default;
    virtual void Close() = 0;
};

// Closes the application's window (the last one closing ends the application).
class WindowCurrentService final : public IWindowCurrentService {
public:
    void Close() override;
};

}  // namespace rewinda::shell
