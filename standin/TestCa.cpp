/*
 * Builds a small certificate authority with OpenSSL and issues server certificates for the local
 * machine from it. Create makes a fresh key and a self-signed certificate, while FromPem rebuilds
 * the same object from saved text; both hand out a TestCa only when key, certificate and PEM text
 * are all set. IssueServerCertificate then signs with that key and shares MakeKey, MakeCertificate
 * and AddExtension with Create. Certificates are filled in first and signed last, since the
 * signature covers the content.
 */
#include "standin/TestCa.h"

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <ctime>

#include "standin/PrivateFile.h"

namespace standin {
namespace {

EVP_PKEY* MakeKey() {
    return EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
}

// Turns a value in OpenSSL's configuration syntax into an extension. The context supplies the
// certificates that some values are computed from: "hash" reads the subject's public key, and
// "keyid:always" reads the issuer's key identifier, so those must already be set.
bool AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (ext == nullptr) return false;
    const bool ok = X509_add_ext(cert, ext, -1) == 1;
    // X509_add_ext stores a copy, so the extension made here is freed whether or not adding it
    // worked.
    X509_EXTENSION_free(ext);
    return ok;
}

// Fills the certificate's own serial field with 127 random bits, so certificates from one CA get
// different serials without a counter being kept.
bool SetRandomSerial(X509* cert) {
    unsigned char raw[16];
    if (RAND_bytes(raw, sizeof raw) != 1) return false;
    raw[0] &= 0x7F;  // a positive serial
    BIGNUM* bn = BN_bin2bn(raw, sizeof raw, nullptr);
    if (bn == nullptr) return false;
    const bool ok = BN_to_ASN1_INTEGER(bn, X509_get_serialNumber(cert)) != nullptr;
    BN_free(bn);
    return ok;
}

// A certificate for `key` with the common name, valid from an hour ago for 30 days, not yet signed.
X509* MakeCertificate(EVP_PKEY* key, const char* commonName) {
    X509* cert = X509_new();
    if (cert == nullptr) return nullptr;
    // Points into the certificate, so entries added to it take effect directly and it must not be
    // freed separately.
    X509_NAME* name = X509_get_subject_name(cert);
    // Version fields count from zero, so 2 means X.509 v3, which extensions need. The start an
    // hour back tolerates a client clock that runs slightly behind.
    const bool ok =
        X509_set_version(cert, 2) == 1 && SetRandomSerial(cert) &&
        X509_gmtime_adj(X509_getm_notBefore(cert), -3600) != nullptr &&
        X509_gmtime_adj(X509_getm_notAfter(cert), 30L * 24 * 3600) != nullptr &&
        X509_set_pubkey(cert, key) == 1 &&
        X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("zep52 stand-in"), -1, -1,
                                   0) == 1 &&
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0) == 1;
    if (!ok) {
        X509_free(cert);
        return nullptr;
    }
    return cert;
}

}  // namespace

std::shared_ptr<TestCa> TestCa::Create() {
    // The shared pointer owns the half-built object from here on, so each early return below frees
    // whatever key and certificate exist so far.
    std::shared_ptr<TestCa> ca(new TestCa());
    ca->key_ = MakeKey();
    if (ca->key_ == nullptr) return nullptr;
    ca->cert_ = MakeCertificate(ca->key_, "zep52 stand-in test CA");
    if (ca->cert_ == nullptr) return nullptr;
    X509* c = ca->cert_;
    // Issuer and subject are the same name, which makes this a root. A pathlen of 0 lets it issue
    // server certificates but no further CA below it.
    if (X509_set_issuer_name(c, X509_get_subject_name(c)) != 1 ||
        !AddExtension(c, c, NID_basic_constraints, "critical,CA:TRUE,pathlen:0") ||
        !AddExtension(c, c, NID_key_usage, "critical,keyCertSign,cRLSign") ||
        !AddExtension(c, c, NID_subject_key_identifier, "hash") || X509_sign(c, ca->key_, EVP_sha256()) == 0)
        return nullptr;
    BIO* bio = BIO_new(BIO_s_mem());
    if (bio == nullptr) return nullptr;
    if (PEM_write_bio_X509(bio, c) == 1) {
        char* data = nullptr;
        const long size = BIO_get_mem_data(bio, &data);
        // The data pointer leads into the BIO's own buffer, so the text is copied before BIO_free.
        if (size > 0) ca->pem_.assign(data, static_cast<size_t>(size));
    }
    BIO_free(bio);
    if (ca->pem_.empty()) return nullptr;
    return ca;
}

std::shared_ptr<TestCa> TestCa::FromPem(const std::string& certificatePem, const std::string& keyPem) {
    std::shared_ptr<TestCa> ca(new TestCa());
    // These BIOs read straight from the strings without copying them, so both strings must stay
    // unchanged until the BIOs are freed.
    BIO* certBio = BIO_new_mem_buf(certificatePem.data(), static_cast<int>(certificatePem.size()));
    BIO* keyBio = BIO_new_mem_buf(keyPem.data(), static_cast<int>(keyPem.size()));
    if (certBio && keyBio) {
        ca->cert_ = PEM_read_bio_X509(certBio, nullptr, nullptr, nullptr);
        ca->key_ = PEM_read_bio_PrivateKey(keyBio, nullptr, nullptr, nullptr);
    }
    BIO_free(certBio);
    BIO_free(keyBio);
    // The key check compares the public halves, so a certificate paired with another CA's key is
    // refused here rather than producing signatures that clients reject.
    if (!ca->cert_ || !ca->key_ || X509_check_private_key(ca->cert_, ca->key_) != 1) return nullptr;
    time_t soon = std::time(nullptr) + 24 * 3600;
    // X509_cmp_time gives a negative number when the end lies at or before the given moment, and 0
    // when the date cannot be read; both refuse the CA. One that ends in 23 hours is refused, one
    // that ends in 25 is accepted.
    if (X509_cmp_time(X509_get0_notAfter(ca->cert_), &soon) <= 0) return nullptr;
    ca->pem_ = certificatePem;
    return ca;
}

std::string TestCa::KeyPem() const {
    std::string pem;
    BIO* bio = BIO_new(BIO_s_mem());
    // No cipher and no password are passed, so the key is written unencrypted; protecting it is up
    // to whoever stores the text. On failure the result is an empty string.
    if (bio && PEM_write_bio_PrivateKey(bio, key_, nullptr, nullptr, 0, nullptr, nullptr) == 1) {
        char* data = nullptr;
        const long size = BIO_get_mem_data(bio, &data);
        if (size > 0) pem.assign(data, static_cast<size_t>(size));
    }
    BIO_free(bio);
    return pem;
}

// Both free functions accept null, which matters for objects given up halfway through Create or
// FromPem.
TestCa::~TestCa() {
    X509_free(cert_);
    EVP_PKEY_free(key_);
}

bool TestCa::WriteCertificate(const std::string& path) const {
    // WritePrivateFile returns something that is empty on success, hence the test for empty.
    return WritePrivateFile(path, pem_).empty();
}

// Makes a new key per call and signs its certificate with the CA key. The output pointers are set
// only on success, so on false the caller has nothing to free.
bool TestCa::IssueServerCertificate(X509** cert, EVP_PKEY** key) const {
    EVP_PKEY* k = MakeKey();
    if (k == nullptr) return false;
    X509* c = MakeCertificate(k, "127.0.0.1");
    const bool ok = c != nullptr && X509_set_issuer_name(c, X509_get_subject_name(cert_)) == 1 &&
                    AddExtension(c, cert_, NID_basic_constraints, "critical,CA:FALSE") &&
                    AddExtension(c, cert_, NID_key_usage, "critical,digitalSignature,keyEncipherment") &&
                    AddExtension(c, cert_, NID_ext_key_usage, "serverAuth") &&
                    AddExtension(c, cert_, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost") &&
                    AddExtension(c, cert_, NID_authority_key_identifier, "keyid:always") &&
                    X509_sign(c, key_, EVP_sha256()) != 0;
    if (!ok) {
        // c may be null here if MakeCertificate failed; X509_free ignores that.
        X509_free(c);
        EVP_PKEY_free(k);
        return false;
    }
    *cert = c;
    *key = k;
    return true;
}

}  // namespace standin
