"""The server behind support::MailServer.

Usage: mail_server.py implicit|starttls USER PASSWORD

Prints its port, then serves until its standard input closes. It takes its orders from files in the current
folder and leaves its reports there, so that a test needs no event loop to talk to it.
"""

import asyncio
import email
import email.policy
import enum
import json
import logging
import os
import socket
import ssl
import sys
import uuid
import warnings
from pathlib import Path

from aiosmtpd.smtp import SMTP, AuthResult

IMPLICIT_TLS = sys.argv[1] == "implicit"
USER, PASSWORD = map(os.fsencode, sys.argv[2:4])

# In the order of MailServer::Fault.
Fault = enum.Enum(
    "Fault",
    """NONE REFUSES_LOGIN UNTRUSTED_CERTIFICATE CERTIFICATE_OF_ANOTHER_HOST OFFERS_NO_STARTTLS OFFERS_NO_LOGIN
    REFUSES_MESSAGE DROPS_LINE DROPS_LINE_AT_QUIT IGNORES_QUIT NEVER_GREETS""",
    start=0,
)


def log(name, data):
    with open(f"{name}.log", "ab") as file:
        file.write(data)


def header_defects(message):
    return [f"{name}: {defect!r}" for name in message.keys() for defect in message[name].defects]


def iso_date(message):
    """The Date header with its offset, or as it was written where it holds no date that has one."""
    date = message["Date"]
    readable = date is not None and date.datetime is not None and date.datetime.tzinfo is not None
    return date.datetime.isoformat() if readable else str(date)


def keep(session, envelope):
    message = email.message_from_bytes(envelope.content, policy=email.policy.default)
    body, attachment = message.iter_parts()
    attachment_path = Path(f"{uuid.uuid4()}.pdf").absolute()
    attachment_path.write_bytes(attachment.get_content())
    report = {
        "login": session.auth_data,
        "envelope_sender": envelope.mail_from,
        "recipients": envelope.rcpt_tos,
        "header_names": message.keys(),
        "from": message["From"],
        "to": message["To"],
        "subject": message["Subject"],
        "date": iso_date(message),
        "message_id": message["Message-ID"],
        "defects": header_defects(message),
        "body": body.get_content().replace("\r\n", "\n"),
        "part_types": [part.get_content_type() for part in message.walk()],
        "attachment_name": attachment.get_filename(),
        "attachment_path": str(attachment_path),
    }
    log("received", json.dumps(report).encode() + b"\n")


async def wait_while_held():
    while Path("hold").exists():
        Path("holding").touch()
        await asyncio.sleep(0.01)
    Path("holding").unlink(missing_ok=True)


class Connection(SMTP):
    """Lax on purpose: it takes a login in the clear and mail without one, so only the client can refuse to."""

    def __init__(self, fault, tls):
        self.fault = fault
        super().__init__(
            self,
            hostname="mail.test",
            tls_context=None if IMPLICIT_TLS or fault == Fault.OFFERS_NO_STARTTLS else tls,
            authenticator=self.check_login,
            auth_require_tls=False,
        )

    def data_received(self, data):
        if not self.transport.get_extra_info("ssl_object"):
            log("clear", data)
        super().data_received(data)

    async def push(self, status):
        if self.fault != Fault.NEVER_GREETS:
            await super().push(status)

    def check_login(self, server, session, envelope, mechanism, login):
        known = (login.login, login.password) == (USER, PASSWORD) and self.fault != Fault.REFUSES_LOGIN
        return AuthResult(success=known, handled=False, auth_data=login.login.decode())

    async def handle_EHLO(self, server, session, envelope, hostname, responses):
        session.host_name = hostname
        return [line for line in responses if self.fault != Fault.OFFERS_NO_LOGIN or "AUTH" not in line]

    async def handle_RCPT(self, server, session, envelope, address, options):
        if address.startswith("nobody@"):
            return "550 No such user"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        await wait_while_held()
        if self.fault == Fault.DROPS_LINE:
            self.transport.abort()
        if self.fault in (Fault.DROPS_LINE, Fault.REFUSES_MESSAGE):
            return "554 Message refused"
        keep(session, envelope)
        return "250 OK"

    async def handle_QUIT(self, server, session, envelope):
        if self.fault == Fault.DROPS_LINE_AT_QUIT:
            self.transport.abort()
        if self.fault == Fault.IGNORES_QUIT:
            await asyncio.Event().wait()
        return "221 Bye"


async def serve(client):
    log("connections", b"\n")
    fault = Fault(int(Path("fault").read_text()))
    tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    tls.load_cert_chain("certificate.pem", "key.pem")
    try:
        await asyncio.get_running_loop().connect_accepted_socket(
            lambda: Connection(fault, tls), client, ssl=tls if IMPLICIT_TLS else None
        )
    except OSError:
        pass  # The client did not like the certificate.


async def main():
    loop = asyncio.get_running_loop()
    loop.add_reader(sys.stdin, os._exit, 0)
    listener = socket.create_server(("127.0.0.1", 0))
    listener.setblocking(False)
    print(listener.getsockname()[1], flush=True)
    async with asyncio.TaskGroup() as connections:
        while True:
            client, _ = await loop.sock_accept(listener)
            connections.create_task(serve(client))


# Broken exchanges are what the tests ask for.
logging.disable()
warnings.simplefilter("ignore")
asyncio.run(main())
