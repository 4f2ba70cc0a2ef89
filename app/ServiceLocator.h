#pragma once

#include <memory>

namespace rewinda::shell {
class ICopyTextProvider;
}

namespace rewinda::app {

// Assembles the application's service graph once per process, behind IoC. Everything else reaches
// services through IoC::Get or constructor injection and never names an implementation.
class ServiceLocator {
public:
    // Runs the one-time registrations (once), then sets Initialised.
    static void Initialise();
    static bool Initialised();
    static void SetInitialised(bool value);

    static std::shared_ptr<shell::ICopyTextProvider> CopyTextProvider();

    // Drops the container and every single instance, so that the next Initialise builds a fresh graph
    // (an in-process restart).
    static void Reset();

private:
    static void RegisterServices();
};

}  // namespace rewinda::app
