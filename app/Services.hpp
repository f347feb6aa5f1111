#pragma once
// The game's outside services for one boot (remote configuration, analytics sinks, ad-network
// simulators), handed to the runtime with Runtime::setService.
#include <memory>

class GameHost;
class Runtime;
struct ServiceBundle;

std::shared_ptr<ServiceBundle> installServices(GameHost& host, Runtime& rt);
// Once per frame on the main thread: deliver finished fetches, advance the simulators.
void tickServices(ServiceBundle& services, float realDt);
// The player pressed a mouse button: no unrequested ad comes up under the pointer right after.
void notePointerPress(ServiceBundle& services);
