#pragma once

// Turns a socket into whole messages and answers into packets, plain or multiplexed for MARS.
// A thread of its own keeps reading, so that an attention or a close reaches a running request.

#include "net/Socket.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <stop_token>
#include <thread>

namespace korvale::testdb {

enum class TPacketType : std::uint8_t {
    Batch = 1,
    Rpc = 3,
    Answer = 4,
    Attention = 6,
    Transaction = 14,
    Login = 16,
    PreLogin = 18,
};

struct TClientMessage {
    TPacketType Type = TPacketType::Batch;
    std::string Body;
    int Channel = 0;
    std::stop_token Cancellation;
};

class TTransport {
public:
    TTransport(fixtures::TSocket socket, int sessionId);
    ~TTransport();

    // The next message; nothing once the connection has ended.
    std::optional<TClientMessage> Receive();

    void SetPacketSize(std::size_t size) { FPacketSize = size; }
    std::size_t PayloadSize() const;

    // Sends a piece of the answer. It blocks while the client does not read.
    void Send(const TClientMessage& request, std::string_view bytes, bool last);

    // Ends the connection after the client has got all that was sent.
    void HangUp();
    // Ends it at once and cancels its requests. Any thread may call this.
    void Close();

private:
    // A MARS session, or the plain connection.
    struct TChannel {
        std::string Incoming;
        std::stop_source Cancellation;
        std::deque<std::string> Outgoing;
        std::uint32_t Sent = 0;
        std::uint32_t Received = 0;
        std::uint32_t ClientWindow = 0;
        std::uint32_t OurWindow = 0;
    };

    static constexpr int PlainChannel = -1;

    bool ReadNext();
    bool ReadFrame(std::string header);
    void TakePacket(int id, std::string_view packet);
    std::string Packet(std::string_view payload, bool last) const;
    void WriteFrame(int id, std::uint8_t flag, std::string_view packet = {});
    void WriteWithinWindow(int id);
    std::size_t Backlog() const;

    fixtures::TSocket FSocket;
    int FSessionId;
    std::size_t FPacketSize = 4096;

    std::mutex FMutex;
    std::condition_variable FChanged;
    std::map<int, TChannel> FChannels;
    std::deque<TClientMessage> FMessages;
    bool FClosed = false;

    std::jthread FReader;
};

} // namespace korvale::testdb
