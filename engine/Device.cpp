#include "engine/Device.hpp"

#include <fcntl.h>
#include <spdlog/spdlog.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

Reachability DesktopDevice::reachability() {
    // A default route on any interface but loopback means the machine can reach the outside.
    std::ifstream route("/proc/net/route");
    std::string line;
    std::getline(route, line);  // header
    while (std::getline(route, line)) {
        std::istringstream in(line);
        std::string iface, dest;
        in >> iface >> dest;
        if (iface != "lo" && dest == "00000000") return Reachability::ViaLocalAreaNetwork;
    }
    std::ifstream route6("/proc/net/ipv6_route");
    while (std::getline(route6, line)) {
        std::istringstream in(line);
        std::string dest, plen;
        in >> dest >> plen;
        if (dest == std::string(32, '0') && plen == "00" && line.find(" lo") == std::string::npos)
            return Reachability::ViaLocalAreaNetwork;
    }
    return Reachability::NotReachable;
}

int DesktopDevice::systemMemoryMB() {
    std::ifstream mem("/proc/meminfo");
    std::string key;
    long kb = 0;
    std::string unit;
    while (mem >> key >> kb >> unit)
        if (key == "MemTotal:") return static_cast<int>(kb / 1024);
    return 0;
}

int DesktopDevice::graphicsMemoryMB() {
    // Desktop GPUs do not report their memory portably; the game only compares system memory.
    return 1024;
}

bool spawnDetached(const std::string& program, const std::vector<std::string>& args) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return false;
    pid_t child = fork();
    if (child < 0) {
        close(fds[0]);
        close(fds[1]);
        return false;
    }
    if (child == 0) {
        // Double fork so the opener is never our zombie; exec failure is reported through the pipe.
        close(fds[0]);
        setsid();
        pid_t grand = fork();
        if (grand == 0) {
            execvp(program.c_str(), argv.data());
            char bad = 1;
            (void)!write(fds[1], &bad, 1);
            _exit(127);
        }
        _exit(grand < 0 ? 1 : 0);
    }
    close(fds[1]);
    int status = 0;
    waitpid(child, &status, 0);
    char bad = 0;
    // The write end closes on a successful exec (CLOEXEC); a byte in the pipe means exec failed.
    bool failed = WIFEXITED(status) && WEXITSTATUS(status) != 0;
    fd_set set;
    FD_ZERO(&set);
    FD_SET(fds[0], &set);
    timeval tv{0, 200000};
    if (select(fds[0] + 1, &set, nullptr, nullptr, &tv) > 0 && read(fds[0], &bad, 1) == 1 && bad)
        failed = true;
    close(fds[0]);
    return !failed;
}

bool DesktopDevice::openUrl(const std::string& url) {
    // The address goes to the opener as one argument. One that starts with '-' would be read as
    // an option, and control characters have no place in an address: both are refused.
    if (url.empty() || url[0] == '-') {
        spdlog::warn("[device] refused to open address \"{}\"", url);
        return false;
    }
    for (unsigned char ch : url)
        if (ch < 0x20 || ch == 0x7f) {
            spdlog::warn("[device] refused to open an address with control characters");
            return false;
        }
    openedUrls.push_back(url);
    bool ok = spawnDetached(opener_, {url});
    if (!ok) spdlog::warn("[device] could not start {} for {}", opener_, url);
    return ok;
}
