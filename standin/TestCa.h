#pragma once
// A certificate authority made in memory at start, for the stand-in's HTTPS server. Clients trust it
// through an extra CA file (WriteCertificate). One CA can issue for several servers (redirect tests).
#include <memory>
#include <string>

typedef struct x509_st X509;
typedef struct evp_pkey_st EVP_PKEY;

namespace standin {

class TestCa {
public:
    // Null when the key or the certificate cannot be made.
    static std::shared_ptr<TestCa> Create();
    // The CA kept from an earlier run (its certificate and key as PEM); null when either does not read,
    // they do not belong together, or the certificate ends within a day.
    static std::shared_ptr<TestCa> FromPem(const std::string& certificatePem, const std::string& keyPem);
    ~TestCa();
    TestCa(const TestCa&) = delete;
    TestCa& operator=(const TestCa&) = delete;

    const std::string& CertificatePem() const { return pem_; }
    // The private key as PEM, for a file readable by its owner only.
    std::string KeyPem() const;
    // Writes the CA certificate as PEM, replacing the file (never writing through a link); false on any
    // failure.
    bool WriteCertificate(const std::string& path) const;

    // A server certificate for IP 127.0.0.1 and DNS localhost with its key, both owned by the caller
    // (X509_free, EVP_PKEY_free); false on failure.
    bool IssueServerCertificate(X509** cert, EVP_PKEY** key) const;

private:
    TestCa() = default;
    X509* cert_ = nullptr;
    EVP_PKEY* key_ = nullptr;
    std::string pem_;
};

}  // namespace standin
