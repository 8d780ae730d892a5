// The contact file ".brd" and the one open contact document. A file is the
// 8-byte header followed by the records in use, each 1652 bytes as it lies
// in memory, little-endian.
#pragma once
#include "framework.h"
#include <stddef.h>

#define CONTACT_SLOTS 99
#define CONTACT_FORMAT_TAG 3
#define CONTACT_HEADER_SIZE 8
#define CONTACT_RECORD_SIZE 1652
#define CONTACT_FILE_MAX_SIZE (CONTACT_HEADER_SIZE + CONTACT_SLOTS * CONTACT_RECORD_SIZE)

#pragma pack(push, 1)
struct JobContactHeader {
    i16 tag;        // 3
    i16 reserved0;  // 0
    i16 count;      // 1 to 99
    i16 reserved1;  // 0
};

// The field order differs from the form's, Find's and the printed order.
struct JobContactRecord {
    i16 inUse;               // 1 used, 0 free
    char log[1000];          // CR LF between lines
    char street[100];        // CR LF between lines
    char cityStateZip[100];
    char contactName[100];
    char position[100];      // at most 49 characters are stored
    char company[50];
    char phone[50];
    char fax[50];
    char contactSource[50];
    char reserved[50];       // cleared with the record, never shown or copied
};
#pragma pack(pop)

static_assert(sizeof(JobContactHeader) == CONTACT_HEADER_SIZE, "contact header size");
static_assert(offsetof(JobContactHeader, tag) == 0, "tag");
static_assert(offsetof(JobContactHeader, reserved0) == 2, "reserved word");
static_assert(offsetof(JobContactHeader, count) == 4, "count");
static_assert(offsetof(JobContactHeader, reserved1) == 6, "reserved word");

static_assert(sizeof(JobContactRecord) == CONTACT_RECORD_SIZE, "contact record size");
static_assert(offsetof(JobContactRecord, inUse) == 0, "in-use flag");
static_assert(offsetof(JobContactRecord, log) == 2, "log");
static_assert(offsetof(JobContactRecord, street) == 1002, "street");
static_assert(offsetof(JobContactRecord, cityStateZip) == 1102, "city, state, zip");
static_assert(offsetof(JobContactRecord, contactName) == 1202, "contact name");
static_assert(offsetof(JobContactRecord, position) == 1302, "position");
static_assert(offsetof(JobContactRecord, company) == 1402, "company");
static_assert(offsetof(JobContactRecord, phone) == 1452, "phone");
static_assert(offsetof(JobContactRecord, fax) == 1502, "fax");
static_assert(offsetof(JobContactRecord, contactSource) == 1552, "contact source");
static_assert(offsetof(JobContactRecord, reserved) == 1602, "reserved field");

// The nine fields a person sees; the reserved field is never shown.
#define CONTACT_VISIBLE_FIELDS 9

struct ContactDocument {
    char path[512];   // "untitled.brd" until saved
    char title[256];  // the path after its last backslash
    i16 modified;
    i16 fileHandle;   // while the file is read
    HGLOBAL headerMemory;
    HGLOBAL recordMemory[CONTACT_SLOTS];
    JobContactHeader* header;
    JobContactRecord* record[CONTACT_SLOTS];  // slot 0 to 98; record n in slot n - 1
    HWND owner;       // where the document's messages are shown
};
