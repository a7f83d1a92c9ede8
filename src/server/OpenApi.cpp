#include "server/OpenApi.h"

namespace korvalin {

std::string_view OpenApiDocument() {
  return R"json({
  "openapi": "3.1.0",
  "info": {
    "title": "Korvalin",
    "version": "1",
    "summary": "İstanbul plakalarının tescil bürosu / Istanbul licence plate registration offices",
    "description": "Bir plakayı hangi İstanbul ilçe tescil bürosunun verdiğini söyler; yanıtlar korvalin-sorgu --json ile aynı alanları taşır. Tells which Istanbul district registration office issued a plate; answers carry the same fields as korvalin-sorgu --json.",
    "license": { "name": "MIT", "identifier": "MIT" }
  },
  "servers": [ { "url": "/" } ],
  "paths": {
    "/api/v1/plaka": {
      "get": {
        "operationId": "plakaSorgula",
        "summary": "Bir plaka / One plate",
        "parameters": [
          {
            "name": "q", "in": "query", "required": true,
            "description": "Plaka, boşluklu ya da boşluksuz / The plate, with or without blanks",
            "schema": { "type": "string", "examples": ["34 GMA 12"] }
          }
        ],
        "responses": {
          "200": { "description": "Cevap / The answer", "content": { "application/json": { "schema": { "$ref": "#/components/schemas/Answer" } } } },
          "400": { "$ref": "#/components/responses/Error" },
          "414": { "$ref": "#/components/responses/Error" },
          "431": { "$ref": "#/components/responses/Error" }
        }
      }
    },
    "/api/v1/plakalar": {
      "post": {
        "operationId": "plakalarSorgula",
        "summary": "Satır başına bir plaka / One plate a line",
        "description": "En çok 10000 satır ve 1 MiB; her satıra bir JSON nesnesi, aynı sırayla. At most 10,000 lines and 1 MiB; one JSON object a line, in order.",
        "requestBody": {
          "required": true,
          "content": { "text/plain": { "schema": { "type": "string", "maxLength": 1048576 } } }
        },
        "responses": {
          "200": {
            "description": "Satır başına bir cevap (JSON Lines) / One answer a line",
            "content": { "application/x-ndjson": { "schema": { "$ref": "#/components/schemas/Answer" } } }
          },
          "400": { "$ref": "#/components/responses/Error" },
          "413": { "$ref": "#/components/responses/Error" }
        }
      }
    },
    "/api/v1/buro": {
      "get": {
        "operationId": "buroSerileri",
        "summary": "Bir büronun serileri / An office's series",
        "parameters": [
          {
            "name": "ad", "in": "query", "required": true,
            "description": "Büronun adı; büyük/küçük harf ve Türkçe işaretler fark etmez / The office's name; case and Turkish marks do not matter",
            "schema": { "type": "string", "examples": ["kadıköy"] }
          }
        ],
        "responses": {
          "200": { "description": "Büro ve serileri / The office and its series", "content": { "application/json": { "schema": { "$ref": "#/components/schemas/Office" } } } },
          "400": { "$ref": "#/components/responses/Error" },
          "404": { "$ref": "#/components/responses/Error" }
        }
      }
    },
    "/api/v1/burolar": {
      "get": {
        "operationId": "burolar",
        "summary": "Bürolar / The offices",
        "responses": {
          "200": {
            "description": "Bütün bürolar / Every office",
            "content": { "application/json": { "schema": { "$ref": "#/components/schemas/OfficeList" } } }
          }
        }
      }
    },
    "/api/v1/openapi.json": {
      "get": {
        "operationId": "openapi",
        "summary": "Bu belge / This document",
        "responses": { "200": { "description": "OpenAPI 3.1", "content": { "application/json": { "schema": { "type": "object" } } } } }
      }
    },
    "/saglik": {
      "get": {
        "operationId": "saglik",
        "summary": "Sağlık / Health",
        "responses": {
          "200": {
            "description": "Çalışıyor / Serving",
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
          }
        }
      }
    }
  },
  "components": {
    "schemas": {
      "Answer": {
        "type": "object",
        "required": ["input", "compact", "keys", "matched", "digits", "office", "heading", "district", "status", "province", "table_date"],
        "properties": {
          "input": { "type": "string", "description": "Sorulan metin / The text as given" },
          "input_truncated": { "type": "boolean" },
          "compact": { "type": "string", "description": "Büyük harfle, boşluksuz / Upper-cased, blanks removed" },
          "keys": { "type": "array", "items": { "type": "string" }, "description": "Denenen anahtarlar / Keys tried" },
          "matched": { "type": ["string", "null"], "description": "Bulunan anahtar / The key found" },
          "digits": { "type": "integer", "minimum": 0 },
          "office": { "type": ["string", "null"], "description": "Tablodaki büro / The office as the table holds it" },
          "heading": { "type": "string", "examples": ["İSTANBUL"] },
          "district": { "type": "string", "examples": ["KADIKÖY", "Verilmedi"] },
          "province": { "type": ["string", "null"], "examples": ["İSTANBUL", "ANKARA"] },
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
              "required": ["office", "district"],
              "properties": { "office": { "type": "string" }, "district": { "type": "string" } }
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
      "Error": {
        "description": "Hata / Error",
        "content": { "application/json": { "schema": { "$ref": "#/components/schemas/Error" } } }
      }
    }
  }
}
)json";
}

}  // namespace korvalin
