/*
 * Holds the HTTP API's OpenAPI 3.1 description as one JSON text compiled into the program, and
 * hands out a view of it. Nothing is built or parsed here: each path refers by $ref to shared
 * parameters, headers, responses and schemas under components, so a shape used by several paths is
 * written once. The text has a second reader besides HTTP clients: McpServer.cpp parses it once,
 * on the first use of its tool list, and copies schemas out of components/schemas by name to serve
 * as the tools' output schemas. An edit to those schemas therefore changes what both interfaces
 * promise.
 */
#include "server/OpenApi.h"

namespace korvalin {

// The view points into a string literal, which lives as long as the program, so callers may keep
// it and need not copy; McpServer.cpp relies on this when it wraps the bytes with
// QByteArray::fromRawData. The names Answer, Office and OfficeList are looked up there as plain
// strings: renaming one here compiles, but the lookup then yields an undefined value, and
// inserting that into a QJsonObject removes the tool's outputSchema key without an error. Text
// that is not valid JSON has the same effect on all three, since the parse result is not checked.
std::string_view OpenApiDocument() {
  // Those three schemas are lifted out alone, so they spell out every nested shape and hold no
  // $ref: a reference to #/components/... would point at nothing inside a tool's schema. The raw
  // literal keeps backslashes as typed, so the \n in the example "34 GMA 12\n06 ABC 123\n" reaches
  // the JSON parser as an escape and becomes two lines there; in an ordinary literal it would turn
  // into a bare line break, which JSON forbids inside a string. The text ends at the first
  // parenthesis followed by json and a quote, so that sequence must not occur in it.
  return R"json({
  "openapi": "3.1.0",
  "info": {
    "title": "Korvalin",
    "version": "1",
    "summary": "İstanbul plakalarının tescil bürosu / Istanbul licence plate registration offices",
    "description": "Bir plakayı hangi İstanbul ilçe tescil bürosunun verdiğini söyler; yanıtlar korvalin-sorgu --json ile aynı alanları taşır. Tablodan gelen yanıtlar ETag taşır: If-None-Match ile sorulan, değişmemiş yanıt 304 ile döner. İstek Accept-Encoding ile izin verirse yanıt gzip ile sıkıştırılabilir. Tells which Istanbul district registration office issued a plate; answers carry the same fields as korvalin-sorgu --json. Answers from the table carry an ETag: asked with If-None-Match, an unchanged answer comes back as 304. Answers may be gzip-compressed when the request's Accept-Encoding allows it.",
    "license": { "name": "GPL-3.0-or-later", "identifier": "GPL-3.0-or-later" }
  },
  "servers": [ { "url": "/" } ],
  "security": [],
  "tags": [
    { "name": "plaka", "description": "Plaka sorguları / Plate lookups" },
    { "name": "buro", "description": "Tescil büroları / Registration offices" },
    { "name": "sunucu", "description": "Sunucunun kendisi / The server itself" }
  ],
  "paths": {
    "/api/v1/plaka": {
      "get": {
        "operationId": "plakaSorgula",
        "summary": "Bir plaka / One plate",
        "description": "Plakayı tabloda arar. Looks the plate up in the table.",
        "tags": ["plaka"],
        "parameters": [
          {
            "name": "q", "in": "query", "required": true,
            "description": "Plaka, boşluklu ya da boşluksuz / The plate, with or without blanks",
            "schema": { "type": "string", "examples": ["34 GMA 12"] }
          },
          { "$ref": "#/components/parameters/IfNoneMatch" }
        ],
        "responses": {
          "200": {
            "description": "Cevap / The answer",
            "headers": { "ETag": { "$ref": "#/components/headers/ETag" }, "Cache-Control": { "$ref": "#/components/headers/CacheControl" }, "Content-Encoding": { "$ref": "#/components/headers/ContentEncoding" } },
            "content": { "application/json": { "schema": { "$ref": "#/components/schemas/Answer" } } }
          },
          "304": { "$ref": "#/components/responses/NotModified" },
          "400": { "$ref": "#/components/responses/BadRequest" },
          "405": { "$ref": "#/components/responses/MethodNotAllowed" },
          "408": { "$ref": "#/components/responses/Timeout" },
          "413": { "$ref": "#/components/responses/TooLarge" },
          "414": { "$ref": "#/components/responses/UriTooLong" },
          "431": { "$ref": "#/components/responses/HeadersTooLarge" },
          "500": { "$ref": "#/components/responses/Internal" },
          "501": { "$ref": "#/components/responses/NotImplemented" },
          "503": { "$ref": "#/components/responses/Busy" }
        }
      }
    },
    "/api/v1/plakalar": {
      "post": {
        "operationId": "plakalarSorgula",
        "summary": "Satır başına bir plaka / One plate a line",
        "description": "En çok 10000 satır ve 1 MiB; her satıra bir JSON nesnesi, aynı sırayla. At most 10,000 lines and 1 MiB; one JSON object a line, in order.",
        "tags": ["plaka"],
        "parameters": [ { "$ref": "#/components/parameters/IfNoneMatch" } ],
        "requestBody": {
          "required": true,
          "description": "Satır başına bir plaka. application/x-www-form-urlencoded (curl -d'nin varsayılanı) de düz metin gibi okunur. One plate a line; application/x-www-form-urlencoded (curl -d's default) is read as plain text too.",
          "content": {
            "text/plain": { "schema": { "type": "string", "maxLength": 1048576, "examples": ["34 GMA 12\n06 ABC 123\n"] } },
            "application/x-www-form-urlencoded": { "schema": { "type": "string", "maxLength": 1048576 } }
          }
        },
        "responses": {
          "200": {
            "description": "Satır başına bir cevap (JSON Lines) / One answer a line",
            "headers": { "ETag": { "$ref": "#/components/headers/ETag" }, "Cache-Control": { "$ref": "#/components/headers/CacheControl" }, "Content-Encoding": { "$ref": "#/components/headers/ContentEncoding" } },
            "content": { "application/x-ndjson": { "schema": { "$ref": "#/components/schemas/Answer" } } }
          },
          "304": { "$ref": "#/components/responses/NotModified" },
          "400": { "$ref": "#/components/responses/BadRequest" },
          "405": { "$ref": "#/components/responses/MethodNotAllowed" },
          "408": { "$ref": "#/components/responses/Timeout" },
          "413": { "$ref": "#/components/responses/TooLarge" },
          "414": { "$ref": "#/components/responses/UriTooLong" },
          "415": { "$ref": "#/components/responses/UnsupportedMediaType" },
          "431": { "$ref": "#/components/responses/HeadersTooLarge" },
          "500": { "$ref": "#/components/responses/Internal" },
          "501": { "$ref": "#/components/responses/NotImplemented" },
          "503": { "$ref": "#/components/responses/Busy" }
        }
      }
    },
    "/api/v1/buro": {
      "get": {
        "operationId": "buroSerileri",
        "summary": "Bir büronun serileri / An office's series",
        "description": "Büronun verdiği harf serileri ve rakam sayıları. The letter series and digit counts the office issued.",
        "tags": ["buro"],
        "parameters": [
          {
            "name": "ad", "in": "query", "required": true,
            "description": "Büronun adı; büyük/küçük harf ve Türkçe işaretler fark etmez / The office's name; case and Turkish marks do not matter",
            "schema": { "type": "string", "examples": ["kadıköy"] }
          },
          { "$ref": "#/components/parameters/IfNoneMatch" }
        ],
        "responses": {
          "200": {
            "description": "Büro ve serileri / The office and its series",
            "headers": { "ETag": { "$ref": "#/components/headers/ETag" }, "Cache-Control": { "$ref": "#/components/headers/CacheControl" }, "Content-Encoding": { "$ref": "#/components/headers/ContentEncoding" } },
            "content": { "application/json": { "schema": { "$ref": "#/components/schemas/Office" } } }
          },
          "304": { "$ref": "#/components/responses/NotModified" },
          "400": { "$ref": "#/components/responses/BadRequest" },
          "404": {
            "description": "Böyle bir büro yok; ileti en yakın adları söyler / No such office; the message names the closest ones",
            "headers": { "Cache-Control": { "$ref": "#/components/headers/CacheControl" } },
            "content": { "application/json": { "schema": { "$ref": "#/components/schemas/Error" } } }
          },
          "405": { "$ref": "#/components/responses/MethodNotAllowed" },
          "408": { "$ref": "#/components/responses/Timeout" },
          "413": { "$ref": "#/components/responses/TooLarge" },
          "414": { "$ref": "#/components/responses/UriTooLong" },
          "431": { "$ref": "#/components/responses/HeadersTooLarge" },
          "500": { "$ref": "#/components/responses/Internal" },
          "501": { "$ref": "#/components/responses/NotImplemented" },
          "503": { "$ref": "#/components/responses/Busy" }
        }
      }
    },
    "/api/v1/burolar": {
      "get": {
        "operationId": "burolar",
        "summary": "Bürolar / The offices",
        "description": "Bütün İstanbul ilçe tescil büroları. Every Istanbul district registration office.",
        "tags": ["buro"],
        "parameters": [ { "$ref": "#/components/parameters/IfNoneMatch" } ],
        "responses": {
          "200": {
            "description": "Bütün bürolar / Every office",
            "headers": { "ETag": { "$ref": "#/components/headers/ETag" }, "Cache-Control": { "$ref": "#/components/headers/CacheControl" }, "Content-Encoding": { "$ref": "#/components/headers/ContentEncoding" } },
            "content": { "application/json": { "schema": { "$ref": "#/components/schemas/OfficeList" } } }
          },
          "304": { "$ref": "#/components/responses/NotModified" },
          "400": { "$ref": "#/components/responses/BadRequest" },
          "405": { "$ref": "#/components/responses/MethodNotAllowed" },
          "408": { "$ref": "#/components/responses/Timeout" },
          "413": { "$ref": "#/components/responses/TooLarge" },
          "414": { "$ref": "#/components/responses/UriTooLong" },
          "431": { "$ref": "#/components/responses/HeadersTooLarge" },
          "500": { "$ref": "#/components/responses/Internal" },
          "501": { "$ref": "#/components/responses/NotImplemented" },
          "503": { "$ref": "#/components/responses/Busy" }
        }
      }
    },
    "/api/v1/openapi.json": {
      "get": {
        "operationId": "openapi",
        "summary": "Bu belge / This document",
        "description": "API'nin OpenAPI 3.1 belgesi. The API's OpenAPI 3.1 document.",
        "tags": ["sunucu"],
        "parameters": [ { "$ref": "#/components/parameters/IfNoneMatch" } ],
        "responses": {
          "200": {
            "description": "OpenAPI 3.1",
            "headers": { "ETag": { "$ref": "#/components/headers/ETag" }, "Cache-Control": { "$ref": "#/components/headers/CacheControl" }, "Content-Encoding": { "$ref": "#/components/headers/ContentEncoding" } },
            "content": { "application/json": { "schema": { "type": "object" } } }
          },
          "304": { "$ref": "#/components/responses/NotModified" },
          "400": { "$ref": "#/components/responses/BadRequest" },
          "405": { "$ref": "#/components/responses/MethodNotAllowed" },
          "408": { "$ref": "#/components/responses/Timeout" },
          "413": { "$ref": "#/components/responses/TooLarge" },
          "414": { "$ref": "#/components/responses/UriTooLong" },
          "431": { "$ref": "#/components/responses/HeadersTooLarge" },
          "500": { "$ref": "#/components/responses/Internal" },
          "501": { "$ref": "#/components/responses/NotImplemented" },
          "503": { "$ref": "#/components/responses/Busy" }
        }
      }
    },
    "/saglik": {
      "get": {
        "operationId": "saglik",
        "summary": "Sağlık / Health",
        "description": "Sunucu çalışıyorsa 200; hiç saklanmaz. 200 while the server serves; never cached.",
        "tags": ["sunucu"],
        "responses": {
          "200": {
            "description": "Çalışıyor / Serving",
            "headers": { "Cache-Control": { "$ref": "#/components/headers/CacheControl" }, "Content-Encoding": { "$ref": "#/components/headers/ContentEncoding" } },
            "content": {
              "application/json": {
                "schema": {
                  "type": "object",
                  "required": ["status", "version", "table_date"],
                  "properties": {
                    "status": { "const": "ok" },
                    "version": { "type": "string" },
                    "table_date": { "type": "string", "format": "date" }
                  }
                }
              }
            }
          },
          "400": { "$ref": "#/components/responses/BadRequest" },
          "405": { "$ref": "#/components/responses/MethodNotAllowed" },
          "408": { "$ref": "#/components/responses/Timeout" },
          "413": { "$ref": "#/components/responses/TooLarge" },
          "414": { "$ref": "#/components/responses/UriTooLong" },
          "431": { "$ref": "#/components/responses/HeadersTooLarge" },
          "500": { "$ref": "#/components/responses/Internal" },
          "501": { "$ref": "#/components/responses/NotImplemented" },
          "503": { "$ref": "#/components/responses/Busy" }
        }
      }
    }
  },
  "components": {
    "parameters": {
      "IfNoneMatch": {
        "name": "If-None-Match", "in": "header", "required": false,
        "description": "Önceki yanıtın ETag'i; yanıt değişmediyse 304 döner / An earlier answer's ETag; an unchanged answer comes back as 304",
        "schema": { "type": "string" }
      }
    },
    "headers": {
      "ETag": {
        "description": "Yanıtın sürümü; If-None-Match ile geri gönderilir / The answer's version, to send back in If-None-Match",
        "schema": { "type": "string" }
      },
      "CacheControl": {
        "description": "Yanıtın ne kadar saklanabileceği / How long the answer may be kept",
        "schema": { "type": "string" }
      },
      "ContentEncoding": {
        "description": "gzip, istek Accept-Encoding ile izin verdiyse / gzip when the request's Accept-Encoding allowed it",
        "schema": { "type": "string", "enum": ["gzip"] }
      },
      "Allow": {
        "description": "Bu adresin kabul ettiği yöntemler / The methods this address takes",
        "schema": { "type": "string", "examples": ["GET, HEAD"] }
      }
    },
    "schemas": {
      "Answer": {
        "type": "object",
        "required": ["input", "compact", "keys", "matched", "digits", "office", "heading", "district", "status", "province", "table_date"],
        "properties": {
          "input": { "type": "string", "description": "Sorulan metin / The text as given" },
          "input_truncated": { "type": "boolean" },
          "compact": { "type": "string", "description": "Büyük harfle, boşluksuz / Upper-cased, blanks removed" },
          "keys": { "type": "array", "items": { "type": "string" }, "description": "Denenen anahtarlar / Keys tried" },
          "matched": { "anyOf": [{ "type": "string" }, { "type": "null" }], "description": "Bulunan anahtar / The key found" },
          "digits": { "type": "integer", "minimum": 0 },
          "office": { "anyOf": [{ "type": "string" }, { "type": "null" }], "description": "Tablodaki büro / The office as the table holds it" },
          "heading": { "type": "string", "examples": ["İSTANBUL"] },
          "district": { "type": "string", "examples": ["KADIKÖY", "Verilmedi"] },
          "province": { "anyOf": [{ "type": "string" }, { "type": "null" }], "examples": ["İSTANBUL", "ANKARA"] },
          "table_date": { "type": "string", "format": "date" },
          "status": {
            "type": "string",
            "enum": ["found", "not-allocated", "no-office-for-digit-count", "other-province", "not-a-plate", "invalid-text", "empty", "table-unavailable"]
          }
        }
      },
      "Office": {
        "type": "object",
        "required": ["office", "district", "series", "table_date"],
        "properties": {
          "office": { "type": "string", "examples": ["İSTANBUL - KADIKÖY"] },
          "district": { "type": "string", "examples": ["KADIKÖY"] },
          "series": {
            "type": "array",
            "items": {
              "type": "object",
              "required": ["series", "digits"],
              "properties": {
                "series": { "type": "string", "description": "Tablodaki anahtar; ? her harf demek / The table's key; ? stands for any letter", "examples": ["34C??"] },
                "digits": { "type": "integer", "minimum": 2, "maximum": 5 }
              }
            }
          },
          "table_date": { "type": "string", "format": "date" }
        }
      },
      "OfficeList": {
        "type": "object",
        "required": ["offices", "table_date"],
        "properties": {
          "offices": {
            "type": "array",
            "items": {
              "type": "object",
              "required": ["office", "district", "series_count"],
              "properties": {
                "office": { "type": "string", "examples": ["İSTANBUL - KADIKÖY"] },
                "district": { "type": "string", "examples": ["KADIKÖY"] },
                "series_count": { "type": "integer", "minimum": 1, "description": "Büronun seri ve rakam sayısı çiftleri / How many series and digit counts the office holds" }
              }
            }
          },
          "table_date": { "type": "string", "format": "date" }
        }
      },
      "Error": {
        "type": "object",
        "required": ["error", "message"],
        "properties": {
          "error": { "type": "string", "description": "Makinece kod / Code for programs" },
          "message": { "type": "string", "description": "Türkçe açıklama / Turkish message" }
        }
      }
    },
    "responses": {
      "NotModified": {
        "description": "If-None-Match'teki sürüm güncel; gövde yok / The version in If-None-Match is current; no body",
        "headers": { "ETag": { "$ref": "#/components/headers/ETag" }, "Cache-Control": { "$ref": "#/components/headers/CacheControl" } }
      },
      "BadRequest": {
        "description": "İstek anlaşılamadı: eksik ya da UTF-8 olmayan parametre, beklenmeyen gövde, belirsiz çerçeve / The request was not understood: a missing or non-UTF-8 parameter, an unexpected body, ambiguous framing",
        "content": { "application/json": { "schema": { "$ref": "#/components/schemas/Error" } } }
      },
      "MethodNotAllowed": {
        "description": "Bu adres bu yöntemi kabul etmez / This address does not take the method",
        "headers": { "Allow": { "$ref": "#/components/headers/Allow" } },
        "content": { "application/json": { "schema": { "$ref": "#/components/schemas/Error" } } }
      },
      "Timeout": {
        "description": "İstek zamanında gelmedi; bağlantı kapanır / The request did not arrive in time; the connection is closed",
        "content": { "application/json": { "schema": { "$ref": "#/components/schemas/Error" } } }
      },
      "TooLarge": {
        "description": "Gövde 1 MiB'tan büyük ya da 10000 satırdan uzun / The body is over 1 MiB or 10,000 lines",
        "content": { "application/json": { "schema": { "$ref": "#/components/schemas/Error" } } }
      },
      "UriTooLong": {
        "description": "Adres 8 KiB'tan uzun / The address is over 8 KiB",
        "content": { "application/json": { "schema": { "$ref": "#/components/schemas/Error" } } }
      },
      "UnsupportedMediaType": {
        "description": "Gövde text/plain ya da application/x-www-form-urlencoded değil / The body is neither text/plain nor application/x-www-form-urlencoded",
        "content": { "application/json": { "schema": { "$ref": "#/components/schemas/Error" } } }
      },
      "HeadersTooLarge": {
        "description": "Başlıklar 64'ten çok ya da 16 KiB'tan büyük / More than 64 headers, or over 16 KiB of them",
        "content": { "application/json": { "schema": { "$ref": "#/components/schemas/Error" } } }
      },
      "Internal": {
        "description": "Sunucuda beklenmeyen bir hata / An unexpected error in the server",
        "content": { "application/json": { "schema": { "$ref": "#/components/schemas/Error" } } }
      },
      "NotImplemented": {
        "description": "Sunucunun tanımadığı bir yöntem / A method the server does not know",
        "content": { "application/json": { "schema": { "$ref": "#/components/schemas/Error" } } }
      },
      "Busy": {
        "description": "Sunucu dolu: bağlantı sınırına ulaşıldı / The server is busy: its connection limit is reached",
        "content": { "application/json": { "schema": { "$ref": "#/components/schemas/Error" } } }
      }
    }
  }
}
)json";
}

}  // namespace korvalin
