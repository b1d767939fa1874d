// The printable documents of a job card: its job sheet print, for every stored card, and its
// invoice once the card is delivered (unless an invoice PDF was stored for it). Both are PDFs
// made from the card as it is stored when the link is opened, under "/prints/", at an address
// that carries a key only the stand-in can make (the link is opened without the session, as
// an outside program opens it).
#pragma once

#include <QByteArray>
#include <QString>

class QHttpServerResponder;

namespace standin {

class StandinServer;

class JobCardPrint final {
public:
    enum class Document { JobSheet, Invoice };

    explicit JobCardPrint(StandinServer& server)
        : m_server(server) {}

    [[nodiscard]] static bool isPrintPath(const QString& path);
    // Reads (or makes, once per database) the secret the links' keys are made with, so that a
    // link stays good across restarts. Runs inside the transaction of the server's start.
    void prepare();
    // The address of the document of job card `jobCardId`.
    [[nodiscard]] QString url(qint64 jobCardId, Document document);
    // Answers a "/prints/" address: the PDF, or 404 for an unknown card or a wrong key (and for
    // an invoice of a card that is not delivered).
    void serve(const QString& path, QHttpServerResponder& responder);
    // The PDF of the card's document; empty when there is no such card.
    [[nodiscard]] QByteArray pdf(qint64 jobCardId, Document document);

private:
    [[nodiscard]] QString keyOf(qint64 jobCardId, Document document);

    StandinServer& m_server;
    QByteArray m_secret;
};

} // namespace standin
