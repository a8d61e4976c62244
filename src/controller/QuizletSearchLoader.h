#pragma once

#include "controller/TextAssetLoader.h"

// The loader of one request to the flash-card service. The service answers
// "no result" with the HTTP status 400 or with a body whose "http_code" is
// 400; either sends "noResult" and never "fault". Any other body that is
// JSON sends "complete"; a body that is not JSON counts as a transport
// failure.
class QuizletSearchLoader : public TextAssetLoader
{
    Q_OBJECT

public:
    static inline const QString NO_RESULT = QStringLiteral("noResult");
    static constexpr int NO_RESULT_STATUS = 400;

    // Takes the transfer timeout and the reply limit from the service's settings.
    explicit QuizletSearchLoader(QUrl address, QObject *parent = nullptr);

    // The last HTTP status seen for the request; 0 before any.
    int lastStatus() const { return m_lastStatus; }

    void load() override;

protected:
    void onHttpStatus(int status) override;
    void onReplyArrived() override;
    void onTransportFailure() override;

private:
    int m_lastStatus = 0;
};
