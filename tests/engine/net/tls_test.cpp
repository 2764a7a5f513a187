/*
 * Starts a TLS server with a certificate signed by its own key and checks that the engine's Http
 * refuses it for that reason. The server listens on a second thread while the test asks from the
 * first, and it must be stopped before that thread can be joined.
 */
#include "engine/net/http.h"
#include "tests/support/test_engine.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <thread>

namespace engine {
namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

/// Right in every way for the loopback address, except that nobody vouches for it.
Certificate signOwnCertificate(const Key& key) {
    constexpr long secondsValid = 3600;
    Certificate certificate(X509_new(), X509_free);
    // The name belongs to the certificate and is changed in place, so it isn't freed here. Using
    // it as the issuer too is what makes the certificate self-signed.
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    // Valid from an hour ago until an hour from now, so its dates give no ground for refusal.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -secondsValid);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), secondsValid);
    X509_set_pubkey(certificate.get(), key.get());
    // Signing comes last because the signature covers the fields set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return certificate;
}

TEST(Tls, AServerThatVouchesForItselfIsRefused) {
    const Key key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const Certificate certificate = signOwnCertificate(key);
    httplib::SSLServer server(certificate.get(), key.get());
    // Binding before the thread starts makes the port known here.
    const int port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    const std::jthread thread([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();

    test::TestEngine platform;
    const Owner owner;
    HttpResponse answer;
    platform.engine().http().get(owner, "https://127.0.0.1:" + std::to_string(port),
                                 [&](const HttpResponse& response) { answer = response; });
    platform.finishRequests();
    // Without this the jthread's destructor would wait for ever for listen_after_bind to return.
    server.stop();
    // The error must speak of the certificate, since a refused connection would be an error too.
    EXPECT_THAT(answer.networkError.value_or(""), testing::HasSubstr("certificate"));
}

} // namespace
} // namespace engine
