#include "database/wire/Transport.h"

#include "database/wire/Bytes.h"

namespace korvale::testdb {

namespace {

constexpr std::size_t PacketHeaderSize = 8;
constexpr std::uint8_t EndOfMessage = 1;

// The session multiplex protocol wraps each packet in a frame, whose first byte is no packet type.
constexpr std::uint8_t FrameMark = 0x53;
constexpr std::size_t FrameHeaderSize = 16;
constexpr std::size_t MaxFrameSize = FrameHeaderSize + 0xFFFF;
enum TFrameFlag : std::uint8_t { ffOpen = 1, ffAcknowledge = 2, ffFinish = 4, ffData = 8 };
constexpr std::uint32_t WindowSize = 4;
constexpr std::size_t MaxBacklog = 16;

} // namespace

TTransport::TTransport(fixtures::TSocket socket, int sessionId)
    : FSocket(std::move(socket))
    , FSessionId(sessionId)
    , FReader([this] {
        try {
            while (ReadNext()) { }
        } catch (const EProtocolError&) {
            // There is no way to answer a stream that has lost its framing.
        }
        Close();
    })
{
}

TTransport::~TTransport()
{
    Close();
}

void TTransport::Close()
{
    FSocket.Shutdown();
    const std::lock_guard lock(FMutex);
    FClosed = true;
    for (auto& [id, channel] : FChannels)
        channel.Cancellation.request_stop();
    FChanged.notify_all();
}

void TTransport::HangUp()
{
    std::unique_lock lock(FMutex);
    FChanged.wait(lock, [this] { return FClosed || Backlog() == 0 || !FMessages.empty(); });
    FSocket.EndWriting();
    FClosed = true;
    for (auto& [id, channel] : FChannels)
        channel.Cancellation.request_stop();
}

std::optional<TClientMessage> TTransport::Receive()
{
    std::unique_lock lock(FMutex);
    FChanged.wait(lock, [this] { return FClosed || !FMessages.empty(); });
    if (FClosed)
        return std::nullopt;
    TClientMessage message = std::move(FMessages.front());
    FMessages.pop_front();
    return message;
}

bool TTransport::ReadNext()
{
    std::string packet;
    if (!FSocket.Read(packet, PacketHeaderSize))
        return false;
    if (TByteReader(packet).U8() == FrameMark)
        return ReadFrame(std::move(packet));

    const std::size_t size = TByteReader(std::string_view(packet).substr(2)).BigEndianU16();
    if (size < PacketHeaderSize || !FSocket.Read(packet, size - PacketHeaderSize))
        return false;
    const std::lock_guard lock(FMutex);
    TakePacket(PlainChannel, packet);
    return true;
}

bool TTransport::ReadFrame(std::string header)
{
    TByteReader start(std::string_view(header).substr(1));
    const std::uint8_t flag = start.U8();
    const int id = start.U16();
    const std::size_t size = start.U32();
    std::string rest;
    if (size < FrameHeaderSize || size > MaxFrameSize || !FSocket.Read(rest, size - header.size()))
        return false;
    TByteReader frame(rest);
    const std::uint32_t sequence = frame.U32();

    const std::lock_guard lock(FMutex);
    if (flag != ffOpen && !FChannels.contains(id))
        return false;
    TChannel& channel = FChannels[id];
    channel.ClientWindow = frame.U32();
    if (flag == ffFinish) {
        channel.Cancellation.request_stop();
        WriteFrame(id, ffFinish);
        FChannels.erase(id);
    } else {
        if (flag == ffData) {
            channel.Received = sequence;
            if (channel.Received + WindowSize / 2 >= channel.OurWindow)
                WriteFrame(id, ffAcknowledge);
            TakePacket(id, frame.Rest());
        }
        WriteWithinWindow(id);
    }
    FChanged.notify_all();
    return true;
}

void TTransport::TakePacket(int id, std::string_view packet)
{
    TByteReader reader(packet);
    TByteReader header(reader.Bytes(PacketHeaderSize));
    const auto type = TPacketType(header.U8());
    TChannel& channel = FChannels[id];
    channel.Incoming.append(reader.Rest());
    if (!(header.U8() & EndOfMessage))
        return;

    if (type == TPacketType::Attention)
        channel.Cancellation.request_stop();
    else if (!FClosed)
        channel.Cancellation = {};
    FMessages.push_back({type, std::exchange(channel.Incoming, {}), id, channel.Cancellation.get_token()});
    FChanged.notify_all();
}

std::size_t TTransport::PayloadSize() const
{
    return FPacketSize - PacketHeaderSize;
}

std::string TTransport::Packet(std::string_view payload, bool last) const
{
    TByteWriter packet;
    packet.U8(std::uint8_t(TPacketType::Answer));
    packet.U8(last ? EndOfMessage : 0);
    packet.BigEndianU16(PacketHeaderSize + payload.size());
    packet.BigEndianU16(FSessionId);
    packet.U16(0); // the packet's number and a window, which clients ignore
    packet.Bytes(payload);
    return std::move(packet.Data());
}

void TTransport::Send(const TClientMessage& request, std::string_view bytes, bool last)
{
    std::vector<std::string> packets;
    while (!bytes.empty()) {
        const std::string_view payload = bytes.substr(0, PayloadSize());
        bytes.remove_prefix(payload.size());
        packets.push_back(Packet(payload, last && bytes.empty()));
    }

    if (request.Channel == PlainChannel) {
        for (const std::string& packet : packets)
            FSocket.Write(packet);
        return;
    }

    std::unique_lock lock(FMutex);
    const auto channel = FChannels.find(request.Channel);
    if (channel == FChannels.end())
        return;
    std::ranges::move(packets, std::back_inserter(channel->second.Outgoing));
    WriteWithinWindow(request.Channel);
    // Requests run one at a time. When another one waits, the rest of this answer is kept in memory,
    // since the client may not read on before it has the other's.
    FChanged.wait(lock, [&] {
        const auto found = FChannels.find(request.Channel);
        return last || FClosed || !FMessages.empty() || found == FChannels.end()
            || found->second.Outgoing.size() <= MaxBacklog;
    });
}

void TTransport::WriteFrame(int id, std::uint8_t flag, std::string_view packet)
{
    TChannel& channel = FChannels.at(id);
    channel.OurWindow = channel.Received + WindowSize;
    TByteWriter frame;
    frame.U8(FrameMark);
    frame.U8(flag);
    frame.U16(id);
    frame.U32(FrameHeaderSize + packet.size());
    frame.U32(flag == ffData ? ++channel.Sent : channel.Sent);
    frame.U32(channel.OurWindow);
    frame.Bytes(packet);
    FSocket.Write(frame.Data());
}

void TTransport::WriteWithinWindow(int id)
{
    TChannel& channel = FChannels.at(id);
    for (; !channel.Outgoing.empty() && channel.Sent < channel.ClientWindow; channel.Outgoing.pop_front())
        WriteFrame(id, ffData, channel.Outgoing.front());
}

std::size_t TTransport::Backlog() const
{
    std::size_t packets = 0;
    for (const auto& [id, channel] : FChannels)
        packets += channel.Outgoing.size();
    return packets;
}

} // namespace korvale::testdb
