/*
 * Runs a table of addresses through the two endpoint checks and compares the verdict with the one
 * in the row. The accepted rows are https to a remote host and plain http to the local machine;
 * other schemes, http to other hosts and malformed text are refused. Each row becomes one test
 * that calls both checks, so one table covers them together.
 */
#include "app/update/EndpointPolicy.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace pomi::update {
namespace {

struct EndpointCase {
    const char* name;
    const char* address;
    bool accepted;
};

void PrintTo(const EndpointCase& row, std::ostream* out) {
    *out << row.name;
}

class EndpointPolicyTable : public testing::TestWithParam<EndpointCase> {};

// The manifest and the package address follow one rule.
TEST_P(EndpointPolicyTable, AcceptsHttpsAndLoopbackHttpOnly) {
    // Both functions need the same signature, or this list has no single type to deduce.
    for (const auto check : {checkEndpoint, checkPackageAddress}) {
        const Status status = check(GetParam().address);
        EXPECT_EQ(status.ok(), GetParam().accepted);
        // A refusal has to quote the address it refused.
        if (!status) {
            EXPECT_NE(status.error().find(GetParam().address), std::string::npos) << status.error();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, EndpointPolicyTable,
    testing::Values(
        EndpointCase{"Https", "https://updates.example/downloads/latest.json", true},
        EndpointCase{"HttpsWithPort", "https://updates.example:8443/downloads/latest.json", true},
        EndpointCase{"HttpLoopbackIp", "http://127.0.0.1:8080/downloads/latest.json", true},
        EndpointCase{"HttpLocalhost", "http://localhost/downloads/latest.json", true},
        EndpointCase{"HttpLoopbackIpv6", "http://[::1]:9000/downloads/latest.json", true},
        EndpointCase{"HttpRemote", "http://updates.example/downloads/latest.json", false},
        EndpointCase{"HttpLoopbackLookalike", "http://127.0.0.1.example/latest.json", false},
        EndpointCase{"HttpUserInfoTrick", "http://localhost@updates.example/latest.json", false},
        EndpointCase{"Ftp", "ftp://127.0.0.1/latest.json", false},
        EndpointCase{"LocalFile", "file:///tmp/latest.json", false},
        EndpointCase{"NoScheme", "updates.example/downloads/latest.json", false},
        EndpointCase{"Garbage", "https://exa mple/latest.json", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pomi::update
